#pragma once
// The game's audio mixer: named float parameters that outlive scenes, each a level in decibels
// (0 is full volume, -80 silence; values outside that range are clamped into it):
//   "volume"         everything (the master level)
//   "musicVolume"    music, on top of the master level
//   "effectsVolume"  sound effects, on top of the master level
//
// The mixer itself is process-wide (audio_mixer()); the "AudioMixer" component is how scene
// data and scripts reach it (a settings menu holds a reference to one). It has no data keys.

#include <string_view>

#include "engine/object/component.h"

namespace engine {

class Mixer {
 public:
  static constexpr float kSilentDb = -80.0f;
  static constexpr float kFullDb = 0.0f;

  // Sets a parameter by name. Returns false (logged) for an unknown name or a value that is not
  // a number; a number outside the range is clamped.
  bool set_float(std::string_view name, float value);
  // Reads a parameter into value; false (logged) for an unknown name.
  bool get_float(std::string_view name, float& value) const;
  // The levels as factors from 0 to 1 (0 at -80 dB and below): all sound, then what music and
  // effects each get of it (master times their own).
  float master_gain() const { return gain(volume_db_); }
  float music_gain() const { return gain(volume_db_) * gain(music_db_); }
  float effects_gain() const { return gain(volume_db_) * gain(effects_db_); }

 private:
  static float gain(float db);
  const float* slot(std::string_view name) const;
  float volume_db_ = kFullDb;
  float music_db_ = kFullDb;
  float effects_db_ = kFullDb;
};

// The process's mixer; reset together with engine::process().
Mixer& audio_mixer();

class AudioMixer : public Component {
 public:
  bool set_float(std::string_view name, float value) {
    return audio_mixer().set_float(name, value);
  }
  bool get_float(std::string_view name, float& value) const {
    return audio_mixer().get_float(name, value);
  }
};

}  // namespace engine
