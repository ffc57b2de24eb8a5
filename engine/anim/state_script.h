#pragma once
// A script that an animator state drives. Put it on the animated object and name its class in
// the state's "scripts" list: the animator calls on_state_enter when the state is entered and
// on_state_update every frame while it is active (the frame of entry too), after the state's
// clip has been shown for that frame. Disabled scripts are skipped.

#include "engine/object/component.h"

namespace engine {

class Animator;

class StateScript : public Script {
 public:
  virtual void on_state_enter(Animator& /*animator*/) {}
  virtual void on_state_update(Animator& /*animator*/) {}
};

}  // namespace engine
