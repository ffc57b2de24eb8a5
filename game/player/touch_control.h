#pragma once
// touchControl: handlers for on-screen buttons. Apple and Jump call the controller's Fire and
// Jump directly, without the ammunition, rate, ground and air-jump tests of the input path;
// the arrows call Move, which does nothing.
//
// The controller is found by type.

#include "engine/object/component.h"
#include "engine/object/handle.h"
#include "engine/object/registry.h"

class PlayerController;

class touchControl : public engine::Script {
 public:
  void LeftArrow();
  void RightArrow();
  void UnpressedArrow();
  void Apple();
  void Jump();

  void on_init() override;
  static void describe(engine::ClassBuilder<touchControl>& c);

  engine::Ref<PlayerController> player;
};
