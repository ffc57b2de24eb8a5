/*
 * Looks up a method by name among another object's scripts and calls it once.
 */
#include "game/core/call_on_enter.h"

#include "engine/base/log.h"
#include "engine/object/object.h"

void CallOnEnter::on_frame() {
  // Switched off before the search, so the early return and the logged failure both leave it off.
  set_enabled(false);  // once
  engine::Object* o = target.get();
  if (o)
    for (const auto& c : o->components())
      if (c->class_info().method(method)) {
        c->call(method);
        return;
      }
  engine::log_line("CallOnEnter on \"" + object().name() + "\": " +
                   (o ? "no script on \"" + o->name() + "\" has a method \"" + method + "\""
                      : std::string("no target for \"") + method + "\""));
}

void CallOnEnter::describe(engine::ClassBuilder<CallOnEnter>& c) {
  c.field("target", &CallOnEnter::target).field("method", &CallOnEnter::method);
}
