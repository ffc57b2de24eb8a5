#pragma once
// Writes 16-bit PCM stereo WAV files as the audio arrives: the header first with room for the
// lengths, the samples as they come, and the lengths filled in at the end.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>

namespace engine {

class WavWriter {
 public:
  // Creates (or empties) the file. Throws DataError naming it when it cannot be written.
  WavWriter(const std::filesystem::path& file, int rate);
  ~WavWriter();
  WavWriter(const WavWriter&) = delete;
  WavWriter& operator=(const WavWriter&) = delete;

  // Appends frames (two samples each, left then right).
  void write(const int16_t* stereo, size_t frames);
  // Fills in the lengths and closes the file. Throws DataError naming the file when anything
  // could not be written (a full disk), or when the audio outgrew what a WAV file can hold.
  void finish();

 private:
  std::filesystem::path path_;
  std::FILE* file_ = nullptr;
  int rate_ = 0;
  uint64_t bytes_ = 0;
  bool failed_ = false;
};

}  // namespace engine
