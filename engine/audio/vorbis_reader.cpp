// Ogg Vorbis through libvorbisfile, streamed: a voice holds the open file and decodes as the
// mixer asks for frames.
#define OV_EXCLUDE_STATIC_CALLBACKS  // the header's unused static callback tables
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <string>

#include "engine/audio/pcm_reader.h"
#include "engine/base/error.h"

namespace engine {

namespace {

class VorbisReader : public PcmReader {
 public:
  ~VorbisReader() override {
    if (open_) ov_clear(&file_);
  }

  void open(const std::filesystem::path& path) {
    const int err = ov_fopen(path.string().c_str(), &file_);
    if (err != 0)
      throw DataError(path.string(), "",
                      err == OV_ENOTVORBIS
                          ? "not Ogg Vorbis"
                          : "cannot decode Ogg Vorbis (error " + std::to_string(err) + ")");
    open_ = true;
    const vorbis_info* info = ov_info(&file_, -1);
    if (!info || info->channels < 1) throw DataError(path.string(), "", "no audio in the stream");
    rate_ = int(info->rate);
  }

  int rate() const { return rate_; }

  size_t read(float* out, size_t frames) override {
    size_t done = 0;
    while (done < frames) {
      float** pcm = nullptr;
      int section = 0;
      const long n =
          ov_read_float(&file_, &pcm, int(std::min<size_t>(frames - done, 4096)), &section);
      if (n == OV_HOLE) continue;  // a gap in the data: carry on after it
      if (n <= 0) break;           // the end, or damage it cannot get past
      const vorbis_info* info = ov_info(&file_, section);
      const bool stereo = info && info->channels > 1;
      for (long i = 0; i < n; ++i) {
        out[2 * (done + size_t(i))] = pcm[0][i];
        out[2 * (done + size_t(i)) + 1] = stereo ? pcm[1][i] : pcm[0][i];
      }
      done += size_t(n);
    }
    return done;
  }

  bool rewind() override { return ov_pcm_seek(&file_, 0) == 0; }

 private:
  OggVorbis_File file_{};
  bool open_ = false;
  int rate_ = kMixRate;
};

}  // namespace

std::unique_ptr<PcmReader> open_vorbis(const std::filesystem::path& file) {
  auto reader = std::make_unique<VorbisReader>();
  reader->open(file);
  const int rate = reader->rate();
  return resample(std::move(reader), rate);
}

}  // namespace engine
