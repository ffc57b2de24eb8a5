/*
 * Resolves a parameter name to its stored level in one lookup that setter and getter share, so an
 * unknown name is logged and refused the same way by both. Levels stay in decibels and turn into
 * factors when a gain is asked for.
 */
#include "engine/audio/audio_mixer.h"

#include <cmath>
#include <string>

#include "engine/base/log.h"
#include "engine/base/process.h"

namespace engine {

namespace {

void unknown(std::string_view name) {
  log_line("audio mixer: no parameter \"" + std::string(name) +
           "\" (it has \"volume\", \"musicVolume\" and \"effectsVolume\")");
}

}  // namespace

const float* Mixer::slot(std::string_view name) const {
  if (name == "volume") return &volume_db_;
  if (name == "musicVolume") return &music_db_;
  if (name == "effectsVolume") return &effects_db_;
  return nullptr;
}

bool Mixer::set_float(std::string_view name, float value) {
  float* db = const_cast<float*>(slot(name));
  if (!db) {
    unknown(name);
    return false;
  }
  // NaN fails both comparisons of the clamp below and would be stored as it is.
  if (std::isnan(value)) {
    log_line("audio mixer: \"" + std::string(name) +
             "\" must be a number of decibels; NaN ignored");
    return false;
  }
  *db = value < kSilentDb ? kSilentDb : value > kFullDb ? kFullDb : value;
  return true;
}

bool Mixer::get_float(std::string_view name, float& value) const {
  const float* db = slot(name);
  if (!db) {
    unknown(name);
    return false;
  }
  value = *db;
  return true;
}

float Mixer::gain(float db) {
  // Exact silence at the floor, where the formula would give 0.0001; -20 dB gives 0.1.
  if (db <= kSilentDb) return 0.0f;
  return std::pow(10.0f, db / 20.0f);
}

Mixer& audio_mixer() {
  return process().get<Mixer>();
}

}  // namespace engine
