#pragma once
// frogmove: a hopper that jumps straight up in place. Its timed sequence Attack waits 3, 4 or 5
// whole seconds, pushes the body up once with a force drawn from 330 to 499, shows the hop
// ("Atack" on its animator) for 0.2 s, and starts over, for as long as the object lives.
//
// Looked up when the object is created: myanim (animator), myRigibody (body).

#include "engine/base/sequence.h"
#include "engine/object/component.h"
#include "engine/object/handle.h"
#include "engine/object/registry.h"

namespace engine {
class Animator;
class Body;
}  // namespace engine

class frogmove : public engine::Script {
 public:
  static constexpr int kWaitFrom = 3, kWaitTo = 6;        // whole seconds, upper end excluded
  static constexpr int kForceFrom = 330, kForceTo = 500;  // mass x units/s², upper end excluded
  static constexpr float kHopShown = 0.2f;                // seconds of game time

  // The hop cycle; one runs from initialisation on.
  engine::Sequence Attack();

  void on_create() override;
  void on_init() override;
  static void describe(engine::ClassBuilder<frogmove>& c);

  float forceY = 430;  // the last hop's force
  engine::Ref<engine::Animator> myanim;
  engine::Ref<engine::Body> myRigibody;

 private:
  void show_hop(bool on);
};
