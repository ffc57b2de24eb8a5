#pragma once
// DevicePrompt: keeps the Label on its object saying what to press on the device the player uses
// ("Press Start" on a title: "Press Enter", "Press Start" on a gamepad, "Tap the screen" by
// touch). `message` names controls between braces as signs do (engine/input/input_labels.h);
// `touchMessage`, when given, is said instead while touch is the device, whose controls are
// tapped rather than pressed. The label is written at initialisation and again whenever the
// device changes.

#include <string>

#include "engine/input/input.h"
#include "engine/object/component.h"
#include "engine/object/registry.h"

class DevicePrompt : public engine::Script {
 public:
  void on_init() override;
  void on_after_frame() override;
  void check_fields(engine::FieldCheck& check) const;
  static void describe(engine::ClassBuilder<DevicePrompt>& c);

  std::string message;
  std::string touchMessage;  // empty: message for touch too

 private:
  void write();
  engine::InputSource shown_for_ = engine::InputSource::Keyboard;
};
