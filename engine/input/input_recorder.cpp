#include "engine/input/input_recorder.h"

#include <fstream>

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/input/timeline.h"

namespace engine {

InputRecorder::InputRecorder() {
  out_ << "# input recorded by orbit-hop; replay with --headless --input FILE\n";
  for (const std::string& a : Input::axis_names()) axes_[a] = 0;
}

void InputRecorder::record(int frame, const Input& input) {
  for (const std::string& a : Input::axis_names()) {
    float v = input.axis(a);
    float& last = axes_[a];
    if (v != last) {
      write_timeline_event(out_, frame, a, TimelineEvent::Kind::Axis, v);
      last = v;
    }
  }
  for (const std::string& b : Input::button_names()) {
    if (input.pressed(b)) write_timeline_event(out_, frame, b, TimelineEvent::Kind::Down);
    if (input.released(b)) write_timeline_event(out_, frame, b, TimelineEvent::Kind::Up);
  }
}

bool InputRecorder::save(const std::filesystem::path& file) const {
  std::ofstream f(file, std::ios::binary | std::ios::trunc);
  f << out_.str();
  f.close();
  if (!f) {
    log_line(file.string() + ": cannot write the recorded input");
    return false;
  }
  return true;
}

}  // namespace engine
