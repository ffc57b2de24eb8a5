#pragma once
// What the engine needs to know about an Ogg Vorbis file without decoding it: channels, rate
// and length. The length comes from the granule position of the last page, which for Vorbis is
// the number of frames decoded by the end of the stream.

#include <cstdint>
#include <filesystem>

namespace engine {

struct OggInfo {
  int channels = 0;
  int sample_rate = 0;  // frames per second
  uint64_t frames = 0;
  double seconds() const { return sample_rate > 0 ? double(frames) / sample_rate : 0.0; }
};

// Reads the identification header of the first page and the last page's granule position.
// Throws DataError naming the file when it cannot be read, is not Ogg Vorbis, or is truncated
// (its last page is incomplete, or is not the end of the stream).
OggInfo read_ogg_info(const std::filesystem::path& file);

}  // namespace engine
