#pragma once
// The flyers that do not patrol: EnemyFLy homes in on the character once it comes within
// playerRange (and stays put, facing it, otherwise); EagleFly flies straight on for ever, a fixed
// step a physics step, on a vertical wave of the real time (which runs on while the game is
// paused, though the flight does not).
//
// EnemyFLy looks up player (the controller, by type) at initialisation; its art faces left.

#include "engine/base/math.h"
#include "engine/object/component.h"
#include "engine/object/handle.h"
#include "engine/object/registry.h"

namespace engine {
class Body;
}
class PlayerController;

class EnemyFLy : public engine::Script {
 public:
  void on_init() override;
  void on_frame() override;
  static void describe(engine::ClassBuilder<EnemyFLy>& c);

  engine::Ref<PlayerController> player;
  float playerRange = 0;  // units
  float Speed = 0;        // units per second
  engine::LayerMask playerLayer;
  bool playerinRange = false;
  engine::Ref<engine::Body> rb;
};

class EagleFly : public engine::Script {
 public:
  void on_init() override;
  void on_physics_step() override;
  static void describe(engine::ClassBuilder<EagleFly>& c);

  float horizonalSpeed = 0;  // units a physics step
  float verticalSpeed = 0;   // radians per second of real time
  float aplitude = 0;        // units
  engine::Vec3 startPosition;
  engine::Vec3 tempPosition;
};
