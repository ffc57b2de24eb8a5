#include "engine/time/clock.h"

#include <cmath>

namespace engine {

int Clock::begin_frame(float real_delta) {
  if (!(real_delta >= 0)) real_delta = 0;  // also catches NaN
  if (real_delta > kMaxFrameDelta) real_delta = kMaxFrameDelta;
  ++frame_;
  unscaled_delta_ = real_delta;
  delta_ = real_delta * time_scale_;
  real_time_ += real_delta;
  time_ += delta_;
  accumulator_ += delta_;
  int steps = 0;
  // A small tolerance keeps 50 steps a second at 50 fps despite rounding.
  while (accumulator_ + 1e-7 >= kPhysicsStep && steps < kMaxStepsPerFrame) {
    accumulator_ -= kPhysicsStep;
    ++steps;
  }
  // Whatever is left over after the cap is dropped, so a stall never spirals.
  if (steps == kMaxStepsPerFrame && accumulator_ > kPhysicsStep) accumulator_ = 0;
  if (accumulator_ < 0) accumulator_ = 0;
  return steps;
}

void Clock::reset() {
  *this = Clock();
}

}  // namespace engine
