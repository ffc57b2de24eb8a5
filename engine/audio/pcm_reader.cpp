/*
 * Turns sound clips into stereo float frames at kMixRate. ClipDecoder::open either opens a Vorbis
 * stream anew for each call or puts a BufferReader over the decoded frames of a WAV file, so
 * voices share the frames but each keeps its own position. decode_wav loads the whole file,
 * converts the samples to floats and, where the rate differs, pulls them through a Resampler once,
 * so that playing them later is a plain copy.
 */
#include "engine/audio/pcm_reader.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>

#include "engine/audio/clip_library.h"
#include "engine/audio/wav_info.h"
#include "engine/base/error.h"
#include "engine/base/log.h"

namespace engine {

namespace {

// Frames of a decoded clip shared by every voice that plays it.
class BufferReader : public PcmReader {
 public:
  explicit BufferReader(std::shared_ptr<const std::vector<float>> frames)
      : frames_(std::move(frames)) {}

  size_t read(float* out, size_t frames) override {
    const size_t total = frames_->size() / 2;
    // at_ grows only by n, so it never passes total and the subtraction cannot wrap; at the end n
    // is 0.
    const size_t n = std::min(frames, total - at_);
    std::memcpy(out, frames_->data() + 2 * at_, n * 2 * sizeof(float));
    at_ += n;
    return n;
  }
  bool rewind() override {
    at_ = 0;
    return true;
  }

 private:
  std::shared_ptr<const std::vector<float>> frames_;
  size_t at_ = 0;
};

// Linear interpolation between neighbouring source frames; the step is a 32.32 fixed-point
// fraction so that the same clip always resamples to the same frames.
class Resampler : public PcmReader {
 public:
  // The step is source frames per output frame: a rate of 22050 gives 2^31, half a frame, and
  // 88200 gives 2^33, two frames. The constructor already reads from the source, which must not be
  // null.
  Resampler(std::unique_ptr<PcmReader> source, int rate)
      : source_(std::move(source)), step_((uint64_t(rate) << 32) / uint64_t(kMixRate)) {
    start();
  }

  size_t read(float* out, size_t frames) override {
    size_t done = 0;
    while (done < frames) {
      // A step above one frame can cross several source frames, hence a loop: at 88200 each later
      // output frame fetches twice. frac_ carries over between calls, so the size of the reads
      // does not change the result.
      while (frac_ >= kOne) {
        if (!fetch()) return done;
        frac_ -= kOne;
      }
      if (!have_next_) return done;
      const float t = float(double(frac_) / double(kOne));
      for (int c = 0; c < 2; ++c) out[2 * done + c] = prev_[c] + (next_[c] - prev_[c]) * t;
      ++done;
      frac_ += step_;
    }
    return done;
  }

  bool rewind() override {
    if (!source_->rewind()) return false;
    start();
    return true;
  }

 private:
  static constexpr uint64_t kOne = uint64_t(1) << 32;

  void start() {
    // Buffered frames belong to the old position and must go before the first take.
    buffer_.clear();
    at_ = 0;
    frac_ = 0;
    have_next_ = false;
    float first[2];
    if (!take(first)) return;
    next_[0] = first[0];
    next_[1] = first[1];
    have_next_ = true;
    fetch();  // prev = the first frame, next = the second (or the first again at the end)
  }

  bool take(float* frame) {
    // Also true of the empty buffer after start or at the end, so a take past the end asks the
    // source again.
    if (at_ == buffer_.size() / 2) {
      buffer_.resize(2 * kChunk);
      const size_t n = source_->read(buffer_.data(), kChunk);
      buffer_.resize(2 * n);
      at_ = 0;
      if (n == 0) return false;
    }
    frame[0] = buffer_[2 * at_];
    frame[1] = buffer_[2 * at_ + 1];
    ++at_;
    return true;
  }

  // Moves the pair one source frame on. At the end next_ keeps its value and have_next_ turns
  // false, which stops read.
  bool fetch() {
    prev_[0] = next_[0];
    prev_[1] = next_[1];
    if (take(next_)) return true;
    have_next_ = false;
    return false;
  }

  static constexpr size_t kChunk = 1024;
  std::unique_ptr<PcmReader> source_;
  uint64_t step_;
  uint64_t frac_ = 0;
  float prev_[2] = {0, 0}, next_[2] = {0, 0};
  bool have_next_ = false;
  std::vector<float> buffer_;
  size_t at_ = 0;
};

float sample_at(const unsigned char* p, const WavInfo& w) {
  if (w.float_samples) {
    float f;
    std::memcpy(&f, p, 4);  // little-endian, as the file is and as our targets are
    return f;
  }
  switch (w.bits_per_sample) {
    case 8:
      // 8-bit samples are unsigned with silence at 128: 0 gives -1 and 255 gives about 0.992.
      return (float(p[0]) - 128.0f) / 128.0f;
    case 16:
      return float(int16_t(uint16_t(p[0] | p[1] << 8))) / 32768.0f;
    case 24: {
      // The three bytes go to the top of the word so that the sample's sign bit becomes the sign
      // of v; the low byte is 0, so dividing by 256 is exact. Bytes 00 00 80 give -2147483648,
      // then -8388608, then -1.0.
      const int32_t v = int32_t(uint32_t(p[0]) << 8 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 24);
      return float(v / 256) / 8388608.0f;
    }
    default: {  // 32
      const int32_t v = int32_t(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 |
                                uint32_t(p[3]) << 24);
      return float(double(v) / 2147483648.0);
    }
  }
}

}  // namespace

std::unique_ptr<PcmReader> resample(std::unique_ptr<PcmReader> source, int rate) {
  if (rate == kMixRate) return source;
  return std::make_unique<Resampler>(std::move(source), rate);
}

std::vector<float> decode_wav(const std::filesystem::path& file) {
  const WavInfo w = read_wav_info(file);
  const bool known = w.float_samples ? w.bits_per_sample == 32
                                     : (w.bits_per_sample == 8 || w.bits_per_sample == 16 ||
                                        w.bits_per_sample == 24 || w.bits_per_sample == 32);
  // A frame must hold a sample for each channel, since the right one is read width bytes into it:
  // 24-bit stereo needs a block_align of at least 2 * 24 / 8 = 6.
  if (!known || w.block_align < w.channels * w.bits_per_sample / 8)
    throw DataError(file.string(), "",
                    "cannot decode " + std::to_string(w.bits_per_sample) + "-bit " +
                        (w.float_samples ? "float" : "integer") + " samples");
  std::vector<unsigned char> bytes(size_t(w.frames) * size_t(w.block_align));
  std::ifstream in(file, std::ios::binary);
  in.seekg(std::streamoff(w.data_offset));
  in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size()));
  if (!in) throw DataError(file.string(), "", "cannot read the samples");

  const size_t width = size_t(w.bits_per_sample / 8);
  std::vector<float> stereo(2 * size_t(w.frames));
  for (size_t f = 0; f < w.frames; ++f) {
    const unsigned char* frame = bytes.data() + f * size_t(w.block_align);
    const float left = sample_at(frame, w);
    stereo[2 * f] = left;
    stereo[2 * f + 1] = w.channels > 1 ? sample_at(frame + width, w) : left;
  }
  if (w.sample_rate == kMixRate) return stereo;

  auto shared = std::make_shared<const std::vector<float>>(std::move(stereo));
  auto reader = resample(std::make_unique<BufferReader>(shared), w.sample_rate);
  std::vector<float> out;
  float chunk[2 * 1024];
  while (size_t n = reader->read(chunk, 1024)) out.insert(out.end(), chunk, chunk + 2 * n);
  return out;
}

std::unique_ptr<PcmReader> ClipDecoder::open(const ClipInfo& clip) {
  const std::string key = clip.file.string();
  try {
    if (clip.encoding == ClipInfo::Encoding::Vorbis) return open_vorbis(clip.file);
    auto it = decoded_.find(key);
    if (it == decoded_.end())
      it = decoded_.emplace(key, std::make_shared<const std::vector<float>>(decode_wav(clip.file)))
               .first;
    if (it->second) return std::make_unique<BufferReader>(it->second);
  } catch (const DataError& e) {
    // The null entry keeps later opens of a WAV file from decoding it again. Vorbis clips are not
    // looked up here, so they are tried afresh each time and only the log line is held back.
    decoded_.emplace(key, nullptr);
    if (!reported_[key])
      log_line(std::string(e.what()) + " (sound clip \"" + clip.name + "\" plays nothing)");
    reported_[key] = true;
  }
  return nullptr;
}

}  // namespace engine
