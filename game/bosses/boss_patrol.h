#pragma once
// Boss_potrol walks a boss like the ground walkers (the same probes, turns and velocity), every
// frame, and mirrors it at the size it had when it started: a split's half-size copy, scaled
// before its first frame, walks at half size. (The flying boss's patrol, ScullBossPatrol, is a
// member of the sine patrols, game/enemies/sine_patrol.h.)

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
