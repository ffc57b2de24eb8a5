#pragma once
// Records what the game read from the input, frame by frame, as a timeline (the format of
// timeline.h), so that a windowed session replays headless with --input.

#include <filesystem>
#include <sstream>
#include <string>
#include <unordered_map>

namespace engine {

class Input;

class InputRecorder {
 public:
  InputRecorder();
  // Notes the input of the frame just stepped; frame counts World::step calls from 1. Axes
  // are written when their value changes, buttons when they go down or up.
  void record(int frame, const Input& input);
  // The timeline so far.
  std::string text() const { return out_.str(); }
  // Writes the timeline; false (logged) when the file cannot be written.
  bool save(const std::filesystem::path& file) const;

 private:
  std::ostringstream out_;
  std::unordered_map<std::string, float> axes_;  // last value written
};

}  // namespace engine
