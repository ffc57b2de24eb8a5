#pragma once
// The game's audio mixer: named float parameters that outlive scenes. One parameter, "volume",
// is the master level in decibels: 0 is full volume, -80 silence; values outside that range
// are clamped into it.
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
  // The master level as a factor from 0 to 1 (0 at -80 dB and below).
  float master_gain() const;

 private:
  float volume_db_ = kFullDb;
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
