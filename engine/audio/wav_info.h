#pragma once
// What the engine needs to know about a WAV file without decoding it: its format and length.
// The silent back end times playback from this, so headless runs keep a clip playing exactly
// as long as the file lasts.

#include <cstdint>
#include <filesystem>

namespace engine {

struct WavInfo {
  int channels = 0;
  int sample_rate = 0;  // frames per second
  int bits_per_sample = 0;
  int block_align = 0;         // bytes a frame
  bool float_samples = false;  // IEEE floats rather than integers
  uint32_t frames = 0;
  uint64_t data_offset = 0;  // where the samples start in the file
  // Length in seconds: frames / rate.
  double seconds() const { return sample_rate > 0 ? double(frames) / sample_rate : 0.0; }
};

// Reads the RIFF/WAVE header of a file. Throws DataError naming the file when it cannot be
// read, is not a WAV file, or is truncated.
WavInfo read_wav_info(const std::filesystem::path& file);

}  // namespace engine
