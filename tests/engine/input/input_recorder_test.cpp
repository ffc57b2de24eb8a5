// A recorded session replays through the timeline to the same input, frame by frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/input/input_recorder.h"
#include "engine/input/timeline.h"

namespace {

struct Frame {
  float horizontal;
  bool jump, fire2;
};

std::string state(const engine::Input& in) {
  return std::to_string(in.axis("Horizontal")) + (in.pressed("Jump") ? " Jd" : "") +
         (in.held("Jump") ? " Jh" : "") + (in.released("Jump") ? " Ju" : "") +
         (in.pressed("Fire2") ? " Fd" : "") + (in.released("Fire2") ? " Fu" : "");
}

TEST(InputRecorder, RecordingReplaysToTheSameInput) {
  const std::vector<Frame> session = {
      {0, false, false},     {0.5f, false, false}, {1, true, false}, {1, true, true},
      {-0.25f, false, true}, {0, false, false},    {0, true, false}, {0, false, false},
  };
  engine::Input live;
  engine::InputRecorder recorder;
  std::vector<std::string> seen;
  for (size_t i = 0; i < session.size(); ++i) {
    live.set_axis(engine::InputSource::Keyboard, "Horizontal", session[i].horizontal);
    live.set_button(engine::InputSource::Keyboard, "Jump", session[i].jump);
    live.set_button(engine::InputSource::Touch, "Fire2", session[i].fire2);
    live.sample();
    seen.push_back(state(live));
    recorder.record(int(i) + 1, live);
  }
  engine::Timeline timeline = engine::Timeline::parse(recorder.text(), "recorded");
  engine::Input replay;
  for (size_t i = 0; i < session.size(); ++i) {
    timeline.apply(int(i) + 1, replay);
    replay.sample();
    EXPECT_EQ(state(replay), seen[i]) << "frame " << i + 1 << "\n" << recorder.text();
  }
}

}  // namespace
