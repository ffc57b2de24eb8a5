#include "engine/app/frame_pacer.h"

#include <thread>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {
namespace {

#ifdef __EMSCRIPTEN__
// In a browser the page shows the frame and hands out input only while the game gives the thread
// back, so every wait returns to the browser until an animation frame (the display's own beat)
// no earlier than half a display frame before the due time: the frame nearest the due time. A
// page the player does not see gets no animation frames, and the game waits there.
// clang-format off
EM_ASYNC_JS(void, wait_for_animation_frame, (double due_in_ms), {
  const due = performance.now() + due_in_ms;
  for (;;) {
    const time = await new Promise(function(resolve) { requestAnimationFrame(resolve); });
    const gap = time - (Module.lastAnimationFrame || 0);
    Module.lastAnimationFrame = time;
    if (gap >= 4 && gap < (Module.displayFrame || 1000)) Module.displayFrame = gap;
    if (time + (Module.displayFrame || 16) / 2 >= due) return;
  }
});
// clang-format on
#endif

void sleep_until(FramePacer::Clock::time_point due) {
#ifdef __EMSCRIPTEN__
  const double ms =
      std::chrono::duration<double, std::milli>(due - FramePacer::Clock::now()).count();
  wait_for_animation_frame(ms > 0 ? ms : 0);
#else
  std::this_thread::sleep_until(due);
#endif
}

}  // namespace

FramePacer::FramePacer(double frames_per_second)
    : period_(std::chrono::duration_cast<Clock::duration>(
          std::chrono::duration<double>(1.0 / frames_per_second))),
      next_(Clock::now() + period_) {}

void FramePacer::wait() {
  const Clock::time_point now = Clock::now();
  if (now < next_) {
    sleep_until(next_);
    next_ += period_;
    return;
  }
#ifdef __EMSCRIPTEN__
  sleep_until(now);  // late or not, the browser gets its turn
#endif
  // Late, by up to a frame: keep the beat. Later than that: the count starts again from now.
  next_ = now - next_ < period_ ? next_ + period_ : now + period_;
}

void FramePacer::restart() {
  next_ = Clock::now() + period_;
}

}  // namespace engine
