#pragma once
// The level camera's scripts.
//
// Camera_mowe (and its twin Camera_mowe_level_1, the same class under a second name) follows
// the object named "player" in every physics step with critically damped smoothing
// (smoothTime seconds), each axis optionally held between a lower and an upper limit; the
// lower limit is tested first. The camera keeps its own z.
// CameraControl pins the camera to the player controller at a fixed offset every frame, with
// no smoothing and no limits.

#include "engine/base/math.h"
#include "engine/object/component.h"
#include "engine/object/handle.h"
#include "engine/object/registry.h"

class PlayerController;

// One step of critically damped spring smoothing from current towards target over dt seconds
// (smooth_time seconds to close most of the gap, no speed limit); velocity carries over from
// step to step. Never overshoots the target.
engine::Vec3 smooth_damp(engine::Vec3 current, engine::Vec3 target, engine::Vec3& velocity,
                         float smooth_time, float dt);

class Camera_mowe : public engine::Script {
 public:
  void on_init() override;
  void on_physics_step() override;
  static void describe(engine::ClassBuilder<Camera_mowe>& c);

  engine::ObjectRef target;
  engine::Vec3 velocity;
  float smoothTime = 0.15f;
  bool YMaxEnabled = false;
  float YMaxValue = 0;
  bool YMinEnabled = false;
  float YMinValue = 0;
  bool XMaxEnabled = false;
  float XMaxValue = 0;
  bool XMinEnabled = false;
  float XMinValue = 0;
};

class CameraControl : public engine::Script {
 public:
  void on_init() override;
  void on_frame() override;
  static void describe(engine::ClassBuilder<CameraControl>& c);

  engine::Ref<PlayerController> player;
  bool isFoloming = false;
  float xOffset = 0;
  float yOffset = 0;
};
