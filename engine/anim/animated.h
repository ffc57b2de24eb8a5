#pragma once
// Base of the components that the animation system advances once a frame (the animator and the
// clip-animation component). They sign up with the system when created.

#include "engine/object/component.h"

namespace engine {

class Clock;

class Animated : public Component {
 public:
  // One frame: the clock gives game and real deltas; which one counts is the component's call.
  virtual void advance(const Clock& clock) = 0;

  void on_create() override;
};

}  // namespace engine
