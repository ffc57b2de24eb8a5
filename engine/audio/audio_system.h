#pragma once
// The world's audio: the clips, every voice that plays (a sound source's main clip or one of
// its one-shots), and the record of what was played, which headless dumps list as "sounds".
//
// Voices advance on real time at the end of each frame, so a clip plays for its length
// whatever the time scale, and stop advancing while audio is suspended.
//
// Music (the main clip of a source marked as music) never starts or ends with a jump:
// - it fades in over kMusicFade seconds when it starts, and out over as long when it is
//   stopped or its source goes (a scene change), then ends;
// - one piece is heard at a time: the newest that is playing. An older one fades out and
//   holds where it was, and fades back in when the newer one ends or pauses (a boss fight's
//   music over the level's);
// - a scene whose music is the clip still fading out from the scene before takes that voice
//   over: the title's music plays on into the main menu without a seam.
// Pausing and resuming music is at once, where it stopped.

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
  static constexpr double kMusicFade = 1.0;  // seconds

  // One request that made a clip play: its name and the world's frame number.
  struct Play {
    std::string clip;
    uint64_t frame = 0;
    bool muted = false;  // the source was muted at the time
  };
  // A voice as the tests and the debug overlay see it.
  struct VoiceView {
    std::string clip;
    Handle source;      // none once music is fading out after its source stopped or went
    bool main = false;  // the source's main clip, else a one-shot
    bool paused = false;
    bool loop = false;
    float gain = 0;       // what is heard, 0 to 1
    double position = 0;  // seconds into the clip
    bool held = false;    // music waiting silently under a newer piece
  };

  AudioSystem(World& world, std::unique_ptr<AudioBackend> backend);
  ~AudioSystem() override;

  // A clip by name, read on first use; nullptr (logged once) when it cannot be read.
  const ClipInfo* clip(std::string_view name) { return clips_.get(name); }

  // --- used by sound sources ---
  // Starts a voice of the source and records the play. scale multiplies the source's volume.
  VoiceId play(const SoundSource& source, const ClipInfo& clip, float scale, bool main);
  // Ends a voice (music fades out first, no longer the source's).
  void stop(VoiceId voice);
  void stop_all(Handle source);
  void set_paused_all(Handle source, bool paused);
  // The voice is the source's and is not paused (held music counts as playing).
  bool playing(VoiceId voice) const;
  bool paused(VoiceId voice) const;
  double position(VoiceId voice) const;
  // Applies a change of the source's volume, mute or loop to its voices at once.
  void refresh(const SoundSource& source);

  // While suspended (window focus lost) nothing is heard and no voice advances.
  void set_suspended(bool suspended);
  bool suspended() const { return suspended_; }

  // Completes what the back end records (the end of a headless run). Throws DataError.
  void finish() { backend_->finish(); }

  // The plays since the world started, in order: the latest kMaxPlays of them, so that a
  // session of hours keeps a record of bounded size.
  static constexpr size_t kMaxPlays = 10000;
  const std::vector<Play>& plays() const { return plays_; }
  std::vector<VoiceView> voices() const;

  void scene_unloading(World& world) override;
  void scene_loaded(World& world) override;
  void end_of_frame_updates(World& world) override;
  // Adds "sounds": [{"clip": name, "frame": n}, ...] (and "muted": true where it was), and
  // "mixer": {"volume", "musicVolume", "effectsVolume": decibels}.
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
    bool paused = false;         // by its source
    bool music = false;          // counts as music (volumes, --disable-music)
    bool piece = false;          // a source's main music clip: fades, holds, one at a time
    bool leaving = false;        // a piece fading out for good, its source stopped or gone
    bool carried = false;        // ... and it left with a scene: the next scene may take it
    bool held = false;           // a piece waiting under a newer one
    bool backend_paused = false;
    uint64_t order = 0;  // pieces: the newest playing one is heard
    double position = 0;
    float fade = 1;   // 0 to 1: pieces fade in and out
    float level = 0;  // the gain before the fade, kept once the source is gone
    float gain = 0;
  };
  const SoundSource* source_of(const Voice& v) const;
  float level_of(const Voice& v, const SoundSource& s) const;
  void update_voice(Voice& v, const SoundSource* s);
  void sync_pause(Voice& v);
  // Music fades out; anything else ends now. Returns whether the voice is to be erased.
  bool end_voice(Voice& v);
  Voice* find(VoiceId id);
  const Voice* find(VoiceId id) const;
  const Voice* heard_piece() const;

  World& world_;
  std::unique_ptr<AudioBackend> backend_;
  ClipLibrary clips_;
  std::vector<Voice> voices_;  // in the order they started
  std::vector<Play> plays_;
  VoiceId next_id_ = 1;
  uint64_t next_order_ = 1;
  bool suspended_ = false;
  bool unloading_ = false;  // a scene is being replaced
};

}  // namespace engine
