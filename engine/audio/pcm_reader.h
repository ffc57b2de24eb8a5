#pragma once
// Decoded sound for the software mixer: a clip read as 32-bit float stereo frames at the
// mixer's rate, from memory (WAV clips, decoded once) or streamed from the file (Ogg Vorbis
// music, decoded as it plays so that starting a long piece costs no more than opening it).

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct ClipInfo;

// Frames a second of everything the software mixer plays and writes.
inline constexpr int kMixRate = 44100;

class PcmReader {
 public:
  virtual ~PcmReader() = default;
  // Decodes up to `frames` frames into out (two floats a frame, left then right); returns how
  // many were written, fewer only at the end of the clip.
  virtual size_t read(float* out, size_t frames) = 0;
  // Back to the first frame; false when the clip cannot go back (it then stays at its end).
  virtual bool rewind() = 0;
};

// A whole WAV file decoded: stereo frames at kMixRate (mono doubled, other rates resampled).
// Throws DataError naming the file for a sample format it cannot decode.
std::vector<float> decode_wav(const std::filesystem::path& file);

// An Ogg Vorbis file streamed; throws DataError naming the file when it cannot be opened.
std::unique_ptr<PcmReader> open_vorbis(const std::filesystem::path& file);

// Readers for clips, keeping each decoded WAV file once for all the voices that play it.
class ClipDecoder {
 public:
  // A reader from the clip's first frame; nullptr (logged once per clip) when it cannot be
  // decoded.
  std::unique_ptr<PcmReader> open(const ClipInfo& clip);

 private:
  std::map<std::string, std::shared_ptr<const std::vector<float>>> decoded_;  // null: failed
  std::map<std::string, bool> reported_;
};

// A reader of stereo frames at `rate` turned into one at kMixRate by linear interpolation (a
// reader already at that rate is returned as it is).
std::unique_ptr<PcmReader> resample(std::unique_ptr<PcmReader> source, int rate);

}  // namespace engine
