#pragma once
// Records what the player gave, frame by frame, as a timeline (the format of timeline.h), so
// that a windowed session replays headless with --input: the named inputs of the keyboard, the
// gamepad and the on-screen controls, and the presses the interface took (taps and clicks on
// buttons, drags on sliders) as Touch events.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/math.h"

namespace engine {

class Input;

class InputRecorder {
 public:
  InputRecorder();
  // Notes the input of the frame just stepped; frame counts World::step calls from 1. Axes
  // are written when their value changes, buttons when they go down or up (a press a menu
  // used included), then the touches noted since the last call.
  void record(int frame, const Input& input);

  // A pointer the interface took went down, moved or came up at `at`, a fraction of the screen
  // from its top left; it is written with the frame that record() notes next. The timeline has
  // one finger, so while such a pointer is down the others are left out. Fingers on the
  // on-screen controls are not noted here: the inputs they feed are recorded.
  void touch_down(int64_t pointer, Vec2 at);
  void touch_move(int64_t pointer, Vec2 at);
  void touch_up(int64_t pointer, Vec2 at);
  // The window forgot its pointers (focus lost): the finger is lifted where it last was.
  void touches_forgotten();

  // The timeline so far.
  std::string text() const { return out_.str(); }
  // Writes the timeline; "" when it worked, else why not ("No space left on device").
  std::string save(const std::filesystem::path& file) const;

 private:
  struct Touch {
    Vec2 at;
    bool down = true;  // a down or a move; false: up
  };
  void note(Vec2 at, bool down, bool move);

  std::ostringstream out_;
  std::unordered_map<std::string, float> axes_;  // last value written
  std::optional<int64_t> finger_;                // the pointer written as the finger
  Vec2 finger_at_;
  std::vector<Touch> touches_;  // since the last record()
  bool last_is_move_ = false;   // touches_.back() is a move, to be replaced by the next one
};

}  // namespace engine
