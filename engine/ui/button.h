#pragma once
// A button that calls a method by name when it is clicked or tapped. Class "Button". A disabled
// button (the component flag) does nothing.

#include <string>

#include "engine/base/math.h"
#include "engine/object/handle.h"
#include "engine/ui/ui_element.h"

namespace engine {

class Button : public UiElement {
 public:
  ObjectRef target() const { return target_; }
  void set_target(Object* o) { target_ = o; }
  const std::string& method() const { return method_; }
  void set_method(std::string m) { method_ = std::move(m); }
  Color color() const { return color_; }
  const std::string& shortcut() const { return shortcut_; }

  // Calls method on the first script of target that has it. Does nothing (false) while the
  // button is disabled or its object inactive; logs when no script of the target has it.
  bool click();
  // Calls hoverMethod the same way (false when it is empty).
  bool hover();

  void check_fields(FieldCheck& check) const override;
  static void describe(ClassBuilder<Button>& c);

 protected:
  bool dispatch(const std::string& method);

  ObjectRef target_;          // the object whose script gets the call
  std::string method_;        // the first script of the target that has it is called
  std::string hover_method_;  // called when the mouse moves onto the button; may be empty
  // An input name, "Fire1" say: its press clicks the button whenever a press could reach it (see
  // ui_focus.h); may be empty. An unknown name stops the load.
  std::string shortcut_;
  float argument_ = 0;  // passed to a method that takes a number, such as a scene's build index
  Color color_{1, 1, 1, 0};  // a fill behind the button's other graphics, dimmed while disabled
};

// The button an element belongs to: the one on its object or the nearest ancestor, or nullptr.
Button* owning_button(const Object* object);

}  // namespace engine
