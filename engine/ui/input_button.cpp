/*
 * Holds a named input down through the interface source, from Press until the component's first
 * on_frame in a later frame, or until it is deactivated.
 */
#include "engine/ui/input_button.h"

#include "engine/input/input.h"
#include "engine/scene/world.h"

namespace engine {

void InputButton::Press() {
  world().input().set_button(InputSource::Interface, input_, true);
  pressed_frame_ = world().clock().frame();
  held_ = true;
}

void InputButton::on_frame() {
  // Released in the first frame after the press, once the press has been sampled.
  if (held_ && world().clock().frame() > pressed_frame_) {
    // A press in frame 10 survives any on_frame still to come in frame 10 and is released in frame
    // 11.
    world().input().set_button(InputSource::Interface, input_, false);
    held_ = false;
  }
}

// Releases a held input at once instead of leaving it to a later on_frame; without a press of its
// own it writes nothing.
void InputButton::on_deactivate() {
  if (!held_) return;
  world().input().set_button(InputSource::Interface, input_, false);
  held_ = false;
}

void InputButton::check_fields(FieldCheck& check) const {
  if (!Input::known(input_)) check.error("input", "unknown input \"" + input_ + "\"");
}

void InputButton::describe(ClassBuilder<InputButton>& c) {
  c.field("input", &InputButton::input_).method("Press", &InputButton::Press);
}

}  // namespace engine
