#include "engine/app/frame_pacer.h"

#include <thread>

namespace engine {

FramePacer::FramePacer(double frames_per_second)
    : period_(std::chrono::duration_cast<Clock::duration>(
          std::chrono::duration<double>(1.0 / frames_per_second))),
      next_(Clock::now() + period_) {}

void FramePacer::wait() {
  const Clock::time_point now = Clock::now();
  if (now < next_) {
    std::this_thread::sleep_until(next_);
    next_ += period_;
    return;
  }
  // Late, by up to a frame: keep the beat. Later than that: the count starts again from now.
  next_ = now - next_ < period_ ? next_ + period_ : now + period_;
}

void FramePacer::restart() {
  next_ = Clock::now() + period_;
}

}  // namespace engine
