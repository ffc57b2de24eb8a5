#pragma once
// Sound clips by name: <data dir>/sounds/<name>.wav, else <name>.ogg (Ogg Vorbis, for music),
// read once per world. A clip that cannot be read is reported once and then plays nothing.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

struct ClipInfo {
  enum class Encoding { Wav, Vorbis };
  std::string name;
  std::filesystem::path file;
  Encoding encoding = Encoding::Wav;
  int channels = 0;
  int sample_rate = 0;  // frames per second
  uint64_t frames = 0;
  // Length in seconds (frames / rate).
  double seconds() const { return sample_rate > 0 ? double(frames) / sample_rate : 0.0; }
};

// Reads what the engine needs of the clip called name, <sounds_dir>/<name>.wav or .ogg, without
// a world (the loader checks the clips a scene names with it). Throws DataError naming the file
// when the name is not a plain file name or the file is missing or cannot be read.
ClipInfo read_clip_info(const std::filesystem::path& sounds_dir, std::string_view name);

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
