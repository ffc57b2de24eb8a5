#pragma once
// Sound clips by name: <data dir>/sounds/<name>.wav, read once per world. A clip that cannot be
// read is reported once and then plays nothing.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/wav_info.h"

namespace engine {

struct ClipInfo {
  std::string name;
  std::filesystem::path file;
  WavInfo wav;
  // Length in seconds (frames / rate).
  double seconds() const { return wav.seconds(); }
};

class ClipLibrary {
 public:
  explicit ClipLibrary(std::filesystem::path sounds_dir) : dir_(std::move(sounds_dir)) {}

  // The clip, read on first use; valid as long as the library. nullptr when the file is
  // missing or unreadable: the error (naming the file) is logged the first time only.
  const ClipInfo* get(std::string_view name);
  const std::filesystem::path& dir() const { return dir_; }

 private:
  std::filesystem::path dir_;
  std::map<std::string, std::unique_ptr<ClipInfo>, std::less<>> clips_;  // null: unreadable
};

}  // namespace engine
