#include "game/core/volume_setting.h"

#include <cmath>
#include <cstdint>

#include "engine/audio/audio_mixer.h"
#include "engine/store/store.h"
#include "game/core/store_keys.h"

void keep_volume(float decibels) {
  if (!std::isfinite(decibels)) return;  // the mixer ignores it too
  // Within the mixer's range, so the hundredths always fit.
  float db = std::fmax(engine::Mixer::kSilentDb, std::fmin(engine::Mixer::kFullDb, decibels));
  engine::progress_store().set(store_keys::kSettingsVolume,
                               static_cast<int32_t>(std::lround(db * 100)));
}

void apply_kept_volume() {
  const int32_t centi = engine::progress_store().get(store_keys::kSettingsVolume);
  engine::audio_mixer().set_float("volume", static_cast<float>(centi) / 100.0f);
}
