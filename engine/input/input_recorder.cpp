/*
 * Writes a session's input as timeline text that can be replayed. Touch calls are buffered as they
 * arrive, and record() stamps them with its frame number along with that frame's axis changes and
 * button edges. It should follow the frame's Input::sample(), whose result it reads.
 */
#include "engine/input/input_recorder.h"

#include <algorithm>

#include "engine/base/data_file.h"
#include "engine/input/input.h"
#include "engine/input/timeline.h"

namespace engine {

InputRecorder::InputRecorder() {
  out_ << "# input recorded by orbit-hop; replay with --headless --input FILE\n";
  // Starting from 0 means an axis at rest writes nothing until it first moves.
  for (const std::string& a : Input::axis_names()) axes_[a] = 0;
}

void InputRecorder::record(int frame, const Input& input) {
  for (const std::string& a : Input::axis_names()) {
    float v = input.played(a).value;
    float& last = axes_[a];
    if (v != last) {
      write_timeline_event(out_, frame, a, TimelineEvent::Kind::Axis, v);
      last = v;
    }
  }
  for (const std::string& b : Input::button_names()) {
    const Input::Played p = input.played(b);
    // Down is written before up, so a tap within one frame keeps its order.
    if (p.pressed) write_timeline_event(out_, frame, b, TimelineEvent::Kind::Down);
    if (p.released) write_timeline_event(out_, frame, b, TimelineEvent::Kind::Up);
  }
  for (const Touch& t : touches_) write_timeline_touch(out_, frame, t.at.x, t.at.y, t.down);
  touches_.clear();
  // With touches_ now empty, a move in the next frame must add an entry, not overwrite back().
  last_is_move_ = false;
}

void InputRecorder::note(Vec2 at, bool down, bool move) {
  // The timeline takes fractions from 0 to 1; a mouse let go outside the window lies beyond.
  at = {std::clamp(at.x, 0.0f, 1.0f), std::clamp(at.y, 0.0f, 1.0f)};
  // Compared after clamping, so a pointer wandering beyond one edge adds nothing.
  if (move && at.x == finger_at_.x && at.y == finger_at_.y) return;
  finger_at_ = at;
  // Of several moves in one frame only the last counts: the frame samples one position.
  if (move && last_is_move_)
    touches_.back().at = at;
  else
    touches_.push_back({at, down});
  last_is_move_ = move;
}

void InputRecorder::touch_down(int64_t pointer, Vec2 at) {
  // One finger is followed at a time; others are ignored until it lifts.
  if (finger_) return;
  finger_ = pointer;
  note(at, true, false);
}

void InputRecorder::touch_move(int64_t pointer, Vec2 at) {
  if (finger_ == pointer) note(at, true, true);
}

void InputRecorder::touch_up(int64_t pointer, Vec2 at) {
  if (finger_ != pointer) return;
  note(at, false, false);
  finger_.reset();
}

void InputRecorder::touches_forgotten() {
  // Lifts the finger where it was last seen, so the recording does not leave it pressed.
  if (finger_) touch_up(*finger_, finger_at_);
}

std::string InputRecorder::save(const std::filesystem::path& file) const {
  // Touches noted since the last record() are not included.
  return write_whole_file(file, out_.str(), true);
}

}  // namespace engine
