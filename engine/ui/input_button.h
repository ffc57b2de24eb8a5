#pragma once
// An on-screen button that presses a named input, for menus played by touch: a Button whose
// method is "Press" on this component makes a tap read as that input going down for one
// frame ("Start" on a title screen or a map). Class "InputButton". It writes the interface
// source, so a recorded session holds the tap rather than the input it pressed.

#include <cstdint>
#include <string>

#include "engine/object/component.h"
#include "engine/object/registry.h"

namespace engine {

class InputButton : public Component {
 public:
  // The input goes down at the next frame's sampling and up at the one after.
  void Press();

  void on_frame() override;
  void on_deactivate() override;
  void check_fields(FieldCheck& check) const;
  static void describe(ClassBuilder<InputButton>& c);

 private:
  std::string input_;           // an input name; an unknown one stops the load
  uint64_t pressed_frame_ = 0;  // the frame Press was called in; 0: not held
  bool held_ = false;
};

}  // namespace engine
