/*
 * Runs a hopper's endless jump cycle as one coroutine. on_create finds the animator and body,
 * on_init starts Attack, and from then on the sequence alternates between waiting and acting. With
 * the 0.2 s show, one round lasts 3.2 to 5.2 s.
 */
#include "game/enemies/hopper.h"

#include "engine/anim/animator.h"
#include "engine/object/object.h"
#include "engine/physics/body.h"
#include "engine/scene/world.h"

void frogmove::on_create() {
  myanim = object().get<engine::Animator>();
  myRigibody = object().get<engine::Body>();
}

void frogmove::on_init() {
  start(Attack());
}

// One sequence loops where a new one would start over: the same cycle, and no pile of them.
engine::Sequence frogmove::Attack() {
  for (;;) {
    co_await engine::wait_game(static_cast<float>(world().random().range(kWaitFrom, kWaitTo)));
    forceY = static_cast<float>(world().random().range(kForceFrom, kForceTo));
    // Fetched afresh after the wait, since the body may be gone by then; the show goes on without
    // it.
    if (engine::Body* body = myRigibody.get()) body->add_force({0, forceY});
    show_hop(true);
    co_await engine::wait_game(kHopShown);
    show_hop(false);
  }
}

void frogmove::show_hop(bool on) {
  if (engine::Animator* a = myanim.get()) a->set_bool("Atack", on);
}

void frogmove::describe(engine::ClassBuilder<frogmove>& c) {
  c.field("forceY", &frogmove::forceY)
      .state("myanim", &frogmove::myanim)
      .state("myRigibody", &frogmove::myRigibody)
      .method("Attack", &frogmove::Attack);
}
