// Feeds arbitrary bytes to the input timeline parser. A rejected input must be a DataError
// naming the file and a line; an accepted one must replay into an Input without fault, its
// events in order of the frame they reach the input, touches on the screen.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/base/error.h"
#include "engine/input/input.h"
#include "engine/input/timeline.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    engine::Timeline t = engine::Timeline::parse(text, "fuzz.timeline");
    int last = 1;
    for (const engine::TimelineEvent& e : t.events()) {
      const bool touch = e.kind == engine::TimelineEvent::Kind::TouchDown ||
                         e.kind == engine::TimelineEvent::Kind::TouchUp;
      if (e.apply_frame < last || e.apply_frame < e.frame) std::abort();
      if (touch ? (e.x < 0 || e.x > 1 || e.y < 0 || e.y > 1) : !engine::Input::known(e.name))
        std::abort();
      last = e.apply_frame;
    }
    engine::Input input;
    // Replay the first frames only: a timeline may name frames far in the future.
    for (int frame = 1; frame <= 64; ++frame) {
      t.apply(frame, input, [](const engine::TimelineEvent&) {});
      input.sample();
    }
  } catch (const engine::DataError& e) {
    if (std::string_view(e.what()).find("fuzz.timeline: line ") != 0) std::abort();
  }
  return 0;
}
