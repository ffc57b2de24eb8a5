/*
 * Turns a click or hover on a button into a call, by name, on a component of the target object.
 * Both go through dispatch, which looks the name up afresh each time, so target and method can
 * change at run time. Of the fields declared here only the shortcut is checked; a missing target
 * or method shows up as a log line on use.
 */
#include "engine/ui/button.h"

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/object/object.h"

namespace engine {

void Button::describe(ClassBuilder<Button>& c) {
  c.field("target", &Button::target_);
  c.field("method", &Button::method_);
  c.field("hoverMethod", &Button::hover_method_);
  c.field("color", &Button::color_);
  c.field("shortcut", &Button::shortcut_);
  c.field("argument", &Button::argument_);
  describe_rect(c);
}

void Button::check_fields(FieldCheck& check) const {
  UiElement::check_fields(check);
  if (!shortcut_.empty() && !Input::known(shortcut_))
    check.error("shortcut", "unknown input \"" + shortcut_ + "\"");
}

Button* owning_button(const Object* o) {
  for (; o; o = o->parent())
    if (Button* b = o->get<Button>()) return b;
  return nullptr;
}

bool Button::click() {
  return dispatch(method_);
}

bool Button::hover() {
  return !hover_method_.empty() && dispatch(hover_method_);
}

bool Button::dispatch(const std::string& method) {
  // Tested before the target is looked up, so a disabled button or an empty method name logs
  // nothing.
  if (!active_and_enabled() || method.empty()) return false;
  Object* target = target_.get();
  if (!target) {
    log_line("button \"" + object().name() + "\": no target for \"" + method + "\"");
    return false;
  }
  // Plain methods are tried on all components first: a plain match on the second component wins
  // over a number-taking one on the first.
  for (const auto& c : target->components())
    if (c->class_info().method(method)) return c->call(method);
  // A method that takes a number gets the button's argument.
  for (const auto& c : target->components())
    if (c->class_info().value_method(method)) return c->call(method, argument_);
  log_line("button \"" + object().name() + "\": no script on \"" + target->name() +
           "\" has a method \"" + method + "\"");
  return false;
}

}  // namespace engine
