// The recording back end: every voice, music and effects alike, mixed by the software mixer
// on the world's clock. Headless runs write it out with --audio-out; tests listen to it.
#include <cmath>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/audio/clip_library.h"
#include "engine/audio/pcm_reader.h"
#include "engine/audio/software_mixer.h"
#include "engine/audio/wav_writer.h"

namespace engine {

namespace {

class RecordingBackend : public AudioBackend {
 public:
  RecordingBackend(bool sound, bool music, PcmSink sink, std::function<void()> finish = {})
      : sound_on_(sound), music_on_(music), sink_(std::move(sink)), finish_(std::move(finish)) {}

  void start(VoiceId voice, const ClipInfo& clip, float gain, bool loop, bool music) override {
    mixer_.stop(voice);
    if (music ? !music_on_ : !sound_on_) return;
    mixer_.start(voice, decoder_.open(clip), gain, loop);
  }
  void stop(VoiceId voice) override { mixer_.stop(voice); }
  void set_paused(VoiceId voice, bool paused) override { mixer_.set_paused(voice, paused); }
  void set_gain(VoiceId voice, float gain) override { mixer_.set_gain(voice, gain); }
  void set_suspended(bool) override {}  // a recording runs on the world's clock, which stops

  void advance(double seconds) override {
    // Frames are counted from the start of the run, so rounding never adds up: 600 frames at
    // 60 a second are exactly 441000 frames of audio.
    clock_ += seconds;
    const int64_t due = std::llround(clock_ * kMixRate);
    while (written_ < due) {
      const size_t n = size_t(std::min<int64_t>(due - written_, kChunk));
      mix_.resize(2 * n);
      pcm_.resize(2 * n);
      mixer_.render(mix_.data(), n);
      for (size_t i = 0; i < 2 * n; ++i) {
        const float s = std::fmax(-1.0f, std::fmin(1.0f, mix_[i]));
        pcm_[i] = int16_t(std::lround(s * 32767.0f));
      }
      if (sink_) sink_(pcm_.data(), n);
      written_ += int64_t(n);
    }
  }

  void finish() override {
    if (finish_) finish_();
  }

 private:
  static constexpr int64_t kChunk = 4096;
  bool sound_on_, music_on_;
  PcmSink sink_;
  std::function<void()> finish_;
  ClipDecoder decoder_;
  SoftwareMixer mixer_;
  double clock_ = 0;
  int64_t written_ = 0;
  std::vector<float> mix_;
  std::vector<int16_t> pcm_;
};

}  // namespace

std::unique_ptr<AudioBackend> make_recording_backend(bool sound, bool music, PcmSink sink) {
  return std::make_unique<RecordingBackend>(sound, music, std::move(sink));
}

std::unique_ptr<AudioBackend> make_wav_recording_backend(bool sound, bool music,
                                                         const std::filesystem::path& file) {
  auto writer = std::make_shared<WavWriter>(file, kMixRate);
  return std::make_unique<RecordingBackend>(
      sound, music, [writer](const int16_t* s, size_t n) { writer->write(s, n); },
      [writer] { writer->finish(); });
}

}  // namespace engine
