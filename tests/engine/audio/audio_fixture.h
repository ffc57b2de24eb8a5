#pragma once
// A headless world whose data folder is a temporary one holding generated WAV clips, for the
// audio tests. Steps at 60 frames a second like a headless run.

#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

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

// A 16-bit PCM WAV file of `frames` frames of a quiet tone.
inline std::string wav_bytes(uint32_t frames, uint32_t rate = 8000, uint16_t channels = 1) {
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
  for (uint32_t i = 0; i < frames * channels; ++i)
    put_u16(s, uint16_t(int16_t(1000 * std::sin(i * 0.3))));
  return s;
}

class AudioWorld {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;

  // clips: name -> length in seconds, written as sounds/<name>.wav at 8000 Hz.
  explicit AudioWorld(const std::map<std::string, double>& clips) {
    engine::process().reset();
    engine::clear_log_lines();
    engine::register_engine_classes(engine::registry());
    for (const auto& [name, seconds] : clips)
      dir_.write("sounds/" + name + ".wav", wav_bytes(uint32_t(std::lround(seconds * 8000))));
    world_ = std::make_unique<engine::World>(dir_.path());
    engine::install_systems(*world_, engine::WorldSetup{});
  }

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
};

}  // namespace audio_test
