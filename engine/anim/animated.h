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

  // What advancing will read beyond the component (the renderer its frames go to), or null; only
  // ever asked for ahead of the walk, never read through.
  const void* memory_hint() const { return memory_hint_; }

 protected:
  const void* memory_hint_ = nullptr;
};

}  // namespace engine
