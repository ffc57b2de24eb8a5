#pragma once
// Holds a window's frames to a rate by the clock, whatever the renderer says about vsync: after
// each present it waits until the frame's turn comes, so a renderer that returns at once (SDL's
// software one claims vsync and does not wait) still shows the target rate, and one that waits
// for the display costs no extra wait. A frame that ran late starts the count afresh rather
// than hurrying the next ones.

#include <chrono>

namespace engine {

class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  // frames_per_second above 0.
  explicit FramePacer(double frames_per_second);
  // Sleeps until the next frame is due (returns at once when it is due already).
  void wait();
  // Forgets the schedule (after a pause: the next frame is due a period from now).
  void restart();

 private:
  Clock::duration period_;
  Clock::time_point next_;
};

}  // namespace engine
