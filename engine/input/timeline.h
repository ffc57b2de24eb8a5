#pragma once
// A scripted input timeline: the input of a headless run (or a recorded session), one event a
// line, `FRAME NAME VALUE`:
//
//   # run right, jump on frame 30
//   1  Horizontal 1
//   30 Jump down
//   31 Jump up
//
// FRAME counts World::step calls from 1. NAME is an input name (Input::known). VALUE is a number
// from -1 to 1 for an axis (held until changed), or `down` / `up` for a button (an axis name
// takes down / up too). `#` starts a comment; blank lines are fine; frames never go backwards
// and go up to kMaxTimelineFrame.
//
// Events of frame F reach the input just before frame F's step. Two down/up events of one name
// on one frame would cancel out inside a single sample, so each later one moves to the frame
// after the one before it: `5 Jump down` + `5 Jump up` press on frame 5 and release on frame 6.
// Several numbers for one axis on one frame: the last one wins.
//
// `FRAME Touch X Y down|up` puts one finger on the screen or lifts it, X and Y being fractions
// of the screen from its top left corner (0 to 1): it reaches on-screen controls and interface
// buttons as a real finger would. A down while the finger is down moves it there.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Input;

// The last frame a timeline may name: the longest headless run (--frames). Later frames are an
// error at load, which also keeps a down/up pair moved to the next frame within an int.
constexpr int kMaxTimelineFrame = 100'000'000;

struct TimelineEvent {
  enum class Kind { Axis, Down, Up, TouchDown, TouchUp };
  int frame = 1;        // the frame written in the file
  int apply_frame = 1;  // the frame it reaches the input (later for a same-frame down/up)
  std::string name;
  Kind kind = Kind::Axis;
  float value = 0;     // axes only
  float x = 0, y = 0;  // touches only: screen fractions from the top left
  int line = 0;        // 1-based line in the file
};

class Timeline {
 public:
  // Parses timeline text; file names it in errors. Throws DataError naming the line.
  static Timeline parse(std::string_view text, const std::string& file);
  // Reads and parses a timeline file. Throws DataError.
  static Timeline load(const std::filesystem::path& file);

  // Sends every event due up to `frame` (1-based) to the input as the timeline source, and the
  // touches to on_touch (dropped when it is empty); call it once per frame, in increasing
  // order, just before World::step.
  void apply(int frame, Input& input,
             const std::function<void(const TimelineEvent&)>& on_touch = {});

  // Events in the order they reach the input.
  const std::vector<TimelineEvent>& events() const { return events_; }

 private:
  std::vector<TimelineEvent> events_;
  size_t next_ = 0;
};

// Writes one event as a timeline line (recorders use it, so recordings replay with --input).
void write_timeline_event(std::ostream& out, int frame, std::string_view name,
                          TimelineEvent::Kind kind, float value = 0);
// Writes one finger going down (or moving while down) or up at x, y (screen fractions from the
// top left, 0 to 1) as a Touch line.
void write_timeline_touch(std::ostream& out, int frame, float x, float y, bool down);

}  // namespace engine
