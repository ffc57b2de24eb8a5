#pragma once
// The world's audio: the clips, every voice that plays (a sound source's main clip or one of
// its one-shots), and the record of what was played, which headless dumps list as "sounds".
//
// Voices advance on real time at the end of each frame, so a clip plays for its length
// whatever the time scale, and stop advancing while audio is suspended.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/audio/clip_library.h"
#include "engine/object/handle.h"
#include "engine/scene/system.h"

namespace engine {

class SoundSource;

class AudioSystem : public System {
 public:
  // One request that made a clip play: its name and the world's frame number.
  struct Play {
    std::string clip;
    uint64_t frame = 0;
    bool muted = false;  // the source was muted at the time
  };
  // A voice as the tests and the debug overlay see it.
  struct VoiceView {
    std::string clip;
    Handle source;
    bool main = false;  // the source's main clip, else a one-shot
    bool paused = false;
    bool loop = false;
    float gain = 0;       // what is heard, 0 to 1
    double position = 0;  // seconds into the clip
  };

  AudioSystem(World& world, std::unique_ptr<AudioBackend> backend);
  ~AudioSystem() override;

  // A clip by name, read on first use; nullptr (logged once) when it cannot be read.
  const ClipInfo* clip(std::string_view name) { return clips_.get(name); }

  // --- used by sound sources ---
  // Starts a voice of the source and records the play. scale multiplies the source's volume.
  VoiceId play(const SoundSource& source, const ClipInfo& clip, float scale, bool main);
  void stop(VoiceId voice);
  void stop_all(Handle source);
  void set_paused_all(Handle source, bool paused);
  // The voice exists and is not paused.
  bool playing(VoiceId voice) const;
  bool paused(VoiceId voice) const;
  double position(VoiceId voice) const;
  // Applies a change of the source's volume, mute or loop to its voices at once.
  void refresh(const SoundSource& source);

  // While suspended (window focus lost) nothing is heard and no voice advances.
  void set_suspended(bool suspended);
  bool suspended() const { return suspended_; }

  // The plays since the world started, in order: the latest kMaxPlays of them, so that a
  // session of hours keeps a record of bounded size.
  static constexpr size_t kMaxPlays = 10000;
  const std::vector<Play>& plays() const { return plays_; }
  std::vector<VoiceView> voices() const;

  void end_of_frame_updates(World& world) override;
  // Adds "sounds": [{"clip": name, "frame": n}, ...] (and "muted": true where it was), and
  // "mixer": {"volume": decibels}.
  void dump(World& world, nlohmann::json& out) override;

 private:
  struct Voice {
    VoiceId id = 0;
    Handle source;
    const ClipInfo* clip = nullptr;
    float scale = 1;
    bool main = false;
    bool loop = false;
    bool backend_loops = false;  // the back end was told to repeat it
    bool paused = false;
    bool music = false;
    double position = 0;
    float gain = 0;
  };
  const SoundSource* source_of(const Voice& v) const;
  float gain_of(const Voice& v, const SoundSource& s) const;
  void update_voice(Voice& v, const SoundSource& s);
  Voice* find(VoiceId id);
  const Voice* find(VoiceId id) const;

  World& world_;
  std::unique_ptr<AudioBackend> backend_;
  ClipLibrary clips_;
  std::vector<Voice> voices_;  // in the order they started
  std::vector<Play> plays_;
  VoiceId next_id_ = 1;
  bool suspended_ = false;
};

}  // namespace engine
