#pragma once
// Boss movement. Boss_potrol walks a boss like the ground walkers (the same probes, turns and
// velocity), every frame, and mirrors it at the size it had when it started: a split's
// half-size copy, scaled before its first frame, walks at half size. ScullBossPatrol sweeps a
// flying boss between two fixed world x positions and bobs it on a sine of the game time, so
// every flying boss bobs in step.

#include "engine/base/math.h"
#include "engine/object/component.h"
#include "engine/object/registry.h"
#include "game/enemies/ground_patrol.h"

class Boss_potrol : public GroundPatrol {
 public:
  void on_init() override;
  void on_frame() override { patrol_step(); }
  static void describe(engine::ClassBuilder<Boss_potrol>& c);

  float ySize = 0;  // the vertical scale at initialisation
  float forceY = 4;

 protected:
  void face(bool right) override;
};

class ScullBossPatrol : public engine::Script {
 public:
  // World x positions where the sweep turns: right when left of kLeftTurn, left when right of
  // kRightTurn.
  static constexpr float kLeftTurn = -13.78f;
  static constexpr float kRightTurn = 2.09f;

  void on_init() override;
  void on_frame() override;
  static void describe(engine::ClassBuilder<ScullBossPatrol>& c);

  float moveSpeed = 5;    // units per second
  float frequency = 20;   // radians per second of the bob
  float magnitude = 0.5;  // units
  bool facingRight = true;
  engine::Vec3 pos;         // the sweep without the bob
  engine::Vec3 localScale;  // kept by the patrol
};
