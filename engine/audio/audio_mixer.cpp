/*
 * Holds one master level in decibels, limited on the way in, and converts it to a linear factor.
 */
#include "engine/audio/audio_mixer.h"

#include <cmath>
#include <string>

#include "engine/base/log.h"
#include "engine/base/process.h"

namespace engine {

static constexpr std::string_view kVolume = "volume";

bool Mixer::set_float(std::string_view name, float value) {
  if (name != kVolume) {
    log_line("audio mixer: no parameter \"" + std::string(name) + "\" (it has \"volume\")");
    return false;
  }
  // Tested before the limits: NaN compares false with both and would be stored.
  if (std::isnan(value)) {
    log_line("audio mixer: \"volume\" must be a number of decibels; NaN ignored");
    return false;
  }
  // -100 is stored as -80, and 5 as 0.
  volume_db_ = value < kSilentDb ? kSilentDb : value > kFullDb ? kFullDb : value;
  return true;
}

bool Mixer::get_float(std::string_view name, float& value) const {
  if (name != kVolume) {
    log_line("audio mixer: no parameter \"" + std::string(name) + "\" (it has \"volume\")");
    return false;
  }
  value = volume_db_;
  return true;
}

float Mixer::master_gain() const {
  // The formula would give 0.0001 at -80, not true silence.
  if (volume_db_ <= kSilentDb) return 0.0f;
  // -20 dB gives 0.1.
  return std::pow(10.0f, volume_db_ / 20.0f);
}

Mixer& audio_mixer() {
  return process().get<Mixer>();
}

}  // namespace engine
