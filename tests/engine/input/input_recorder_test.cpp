// A recorded session replays through the timeline to the same input, frame by frame, and the
// presses the interface took are written as one finger's touches.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/input/input_recorder.h"
#include "engine/input/timeline.h"

namespace {

// The input levels for one frame. Presses and releases come from the difference between
// neighbouring rows.
struct Frame {
  float horizontal;
  bool jump, fire2;
};

// Flattens a sampled frame into text, so one comparison covers it and a failure can be read. The
// third row of the session below gives "1.000000 Jd Jh". Axis values are compared to the six
// decimals that to_string prints.
std::string state(const engine::Input& in) {
  return std::to_string(in.axis("Horizontal")) + (in.pressed("Jump") ? " Jd" : "") +
         (in.held("Jump") ? " Jh" : "") + (in.released("Jump") ? " Ju" : "") +
         (in.pressed("Fire2") ? " Fd" : "") + (in.released("Fire2") ? " Fu" : "");
}

TEST(InputRecorder, RecordingReplaysToTheSameInput) {
  // Fire2 goes down while Jump is still held and comes up after it, so the two buttons' changes
  // overlap. Jump is pressed again later for a single frame.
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
    // Recording follows sample() because the recorder reads the sampled state. Frames count from
    // 1, since the timeline refuses frame 0.
    recorder.record(int(i) + 1, live);
  }
  engine::Timeline timeline = engine::Timeline::parse(recorder.text(), "recorded");
  engine::Input replay;
  for (size_t i = 0; i < session.size(); ++i) {
    // Events go in before sample(), the same order as in the live loop; the other way round each
    // one would show a frame late.
    timeline.apply(int(i) + 1, replay);
    replay.sample();
    EXPECT_EQ(state(replay), seen[i]) << "frame " << i + 1 << "\n" << recorder.text();
  }
}

TEST(InputRecorder, APressAMenuUsedIsRecordedAndAnInterfaceButtonsOwnPressIsNot) {
  engine::Input live;
  engine::InputRecorder recorder;
  live.set_button(engine::InputSource::Keyboard, "Jump", true);
  live.set_button(engine::InputSource::Interface, "Start", true);  // the tap is recorded instead
  live.sample();
  // consume() runs between sample() and record(), yet the text must still hold "1 Jump down": a
  // replay needs the key press to work the menu again.
  live.consume("Jump");  // the focused button took it
  recorder.record(1, live);
  live.set_button(engine::InputSource::Keyboard, "Jump", false);
  live.set_button(engine::InputSource::Interface, "Start", false);
  live.sample();
  recorder.record(2, live);
  EXPECT_NE(recorder.text().find("1 Jump down\n2 Jump up\n"), std::string::npos) << recorder.text();
  EXPECT_EQ(recorder.text().find("Start"), std::string::npos) << recorder.text();
}

// What the window tells the recorder about pointers the interface took, and the Touch lines
// that come out.
struct Step {
  // Forget and EndFrame use neither pointer nor position, so the defaults below serve for them.
  enum Kind { Down, Move, Up, Forget, EndFrame } kind;
  int64_t pointer = 0;
  float x = 0, y = 0;
};

struct TouchCase {
  const char* name;
  std::vector<Step> steps;
  const char* written;  // the Touch lines
};

// Keeps the lines with " Touch " as a whole word and puts back the newline that getline removes,
// so the result compares directly with the expected text.
std::string touch_lines(const std::string& text) {
  std::istringstream in(text);
  std::string out;
  for (std::string line; std::getline(in, line);)
    if (line.find(" Touch ") != std::string::npos) out += line + "\n";
  return out;
}

TEST(InputRecorder, WritesThePressesTheInterfaceTookAsOneFinger) {
  using S = Step;
  // EndFrame steps number the frames from 1. In the drag, frame 2 has moves to 0.3 and 0.4 and
  // writes 0.4 alone, frame 3 repeats 0.4 and writes nothing, and the release comes on frame 4. A
  // move is written as another "down" at the new place. A release at (1.3, -0.2) is clamped to (1,
  // 0).
  const std::vector<TouchCase> cases = {
      {"a tap inside one frame",
       {{S::Down, 1, 0.5f, 0.25f}, {S::Up, 1, 0.5f, 0.25f}, {S::EndFrame}},
       "1 Touch 0.5 0.25 down\n1 Touch 0.5 0.25 up\n"},
      {"a drag: the last move of a frame counts, a move that goes nowhere is left out",
       {{S::Down, 7, 0.2f, 0.5f},
        {S::EndFrame},
        {S::Move, 7, 0.3f, 0.5f},
        {S::Move, 7, 0.4f, 0.5f},
        {S::EndFrame},
        {S::Move, 7, 0.4f, 0.5f},
        {S::EndFrame},
        {S::Up, 7, 0.4f, 0.5f},
        {S::EndFrame}},
       "1 Touch 0.2 0.5 down\n2 Touch 0.4 0.5 down\n4 Touch 0.4 0.5 up\n"},
      {"a second pointer is left out while the first is down, and taken after",
       {{S::Down, 1, 0.1f, 0.1f},
        {S::Down, 2, 0.9f, 0.9f},
        {S::Move, 2, 0.8f, 0.9f},
        {S::Up, 2, 0.8f, 0.9f},
        {S::EndFrame},
        {S::Up, 1, 0.1f, 0.1f},
        {S::Down, 2, 0.7f, 0.3f},
        {S::EndFrame},
        {S::Up, 2, 0.7f, 0.3f},
        {S::EndFrame}},
       "1 Touch 0.1 0.1 down\n2 Touch 0.1 0.1 up\n2 Touch 0.7 0.3 down\n3 Touch 0.7 0.3 up\n"},
      {"a mouse let go outside the window comes up at the edge",
       {{S::Down, 1, 0.9f, 0.9f}, {S::EndFrame}, {S::Up, 1, 1.3f, -0.2f}, {S::EndFrame}},
       "1 Touch 0.9 0.9 down\n2 Touch 1 0 up\n"},
      {"focus lost lifts the finger where it was; its late up is not written",
       {{S::Down, 1, 0.5f, 0.5f},
        {S::Move, 1, 0.6f, 0.5f},
        {S::EndFrame},
        {S::Forget},
        {S::EndFrame},
        {S::Up, 1, 0.6f, 0.5f},
        {S::EndFrame}},
       "1 Touch 0.5 0.5 down\n1 Touch 0.6 0.5 down\n2 Touch 0.6 0.5 up\n"},
  };
  for (const TouchCase& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Input input;
    engine::InputRecorder recorder;
    int frame = 0;
    for (const Step& s : c.steps) {
      switch (s.kind) {
        case Step::Down:
          recorder.touch_down(s.pointer, {s.x, s.y});
          break;
        case Step::Move:
          recorder.touch_move(s.pointer, {s.x, s.y});
          break;
        case Step::Up:
          recorder.touch_up(s.pointer, {s.x, s.y});
          break;
        case Step::Forget:
          recorder.touches_forgotten();
          break;
        case Step::EndFrame:
          input.sample();
          // Touch calls made since the last EndFrame are written under this frame number. The
          // Input never gets an axis or button, so the touch calls are the one thing that varies
          // between cases.
          recorder.record(++frame, input);
          break;
      }
    }
    EXPECT_EQ(touch_lines(recorder.text()), c.written);
    // The parser refuses positions outside 0 to 1, so this fails if a release outside the window
    // is written unclamped.
    EXPECT_NO_THROW(engine::Timeline::parse(recorder.text(), "recorded"));
  }
}

}  // namespace
