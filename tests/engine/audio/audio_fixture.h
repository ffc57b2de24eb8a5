#pragma once
// A headless world whose data folder is a temporary one holding generated WAV clips, for the
// audio tests. Steps at 60 frames a second like a headless run. A recording world mixes what
// it plays in software, as a run with --audio-out does, and keeps the samples (heard()).

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/modules.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/sound_source.h"
#include "engine/base/log.h"
#include "engine/base/process.h"
#include "engine/object/registry.h"
#include "engine/scene/world.h"
#include "support/temp_dir.h"

namespace audio_test {

inline void put_u16(std::string& s, uint32_t v) {
  s += char(v & 0xff);
  s += char((v >> 8) & 0xff);
}
inline void put_u32(std::string& s, uint32_t v) {
  put_u16(s, v & 0xffff);
  put_u16(s, v >> 16);
}

// A 16-bit PCM WAV file of `frames` frames of a quiet tone (about `step` radians a frame, a
// whole number of cycles long, so that it loops without a jump).
inline std::string wav_bytes(uint32_t frames, uint32_t rate = 8000, uint16_t channels = 1,
                             double step = 0.3) {
  const uint32_t block = 2u * channels;
  std::string s = "RIFF";
  put_u32(s, 36 + frames * block);
  s += "WAVEfmt ";
  put_u32(s, 16);
  put_u16(s, 1);  // PCM
  put_u16(s, channels);
  put_u32(s, rate);
  put_u32(s, rate * block);
  put_u16(s, block);
  put_u16(s, 16);
  s += "data";
  put_u32(s, frames * block);
  const double cycles = std::max(1.0, std::round(frames * step / (2 * std::numbers::pi)));
  for (uint32_t i = 0; i < frames; ++i)
    for (uint16_t c = 0; c < channels; ++c)
      put_u16(s, uint16_t(int16_t(1000 * std::sin(2 * std::numbers::pi * cycles * i / frames))));
  return s;
}

class AudioWorld {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;

  // clips: name -> length in seconds, written as sounds/<name>.wav at 8000 Hz; a recording
  // world writes them at the mixer's rate with a low tone (about 210 Hz), whose neighbouring
  // samples differ by under a thousandth, so that a cut shows as a jump.
  explicit AudioWorld(const std::map<std::string, double>& clips, bool recording = false) {
    engine::process().reset();
    engine::clear_log_lines();
    engine::register_engine_classes(engine::registry());
    const uint32_t rate = recording ? 44100 : 8000;
    for (const auto& [name, seconds] : clips)
      dir_.write("sounds/" + name + ".wav",
                 wav_bytes(uint32_t(std::lround(seconds * rate)), rate, 1, recording ? 0.03 : 0.3));
    world_ = std::make_unique<engine::World>(dir_.path());
    if (recording)
      world_->add_system(std::make_unique<engine::AudioSystem>(
          *world_, engine::make_recording_backend(true, true, [this](const int16_t* s, size_t n) {
            for (size_t i = 0; i < 2 * n; ++i) heard_.push_back(float(s[i]) / 32768.0f);
          })));
    engine::install_systems(*world_, engine::WorldSetup{});
  }
  // Everything a recording world has mixed so far, stereo frames.
  const std::vector<float>& heard() const { return heard_; }
  size_t heard_frames() const { return heard_.size() / 2; }

  engine::World& world() { return *world_; }
  const test::TempDir& dir() const { return dir_; }
  void load(std::string_view json) { world_->load_scene_text(json); }
  void step(int n = 1) {
    for (int i = 0; i < n; ++i) world_->step(kFrame);
  }
  engine::AudioSystem& audio() { return *world_->system<engine::AudioSystem>(); }
  engine::SoundSource& source(std::string_view object) {
    return *world_->find_object(object)->get<engine::SoundSource>();
  }
  // The voices of one source, in the order they started.
  std::vector<engine::AudioSystem::VoiceView> voices_of(const engine::SoundSource& s) {
    std::vector<engine::AudioSystem::VoiceView> out;
    for (auto& v : audio().voices())
      if (v.source == s.handle()) out.push_back(v);
    return out;
  }
  int log_count(std::string_view text) const {
    int n = 0;
    for (const std::string& l : engine::log_lines()) n += l.find(text) != std::string::npos;
    return n;
  }

 private:
  test::TempDir dir_;
  std::unique_ptr<engine::World> world_;
  std::vector<float> heard_;
};

}  // namespace audio_test
