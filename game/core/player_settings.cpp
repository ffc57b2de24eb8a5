/*
 * Translates the player's settings to and from whole numbers in the progress store, and passes
 * some of them on to the mixer and the window. The keep functions write and their counterparts
 * read the store again at each call, so no copy here can go stale. The one thing remembered in the
 * process is whether the kept display has been applied.
 */
#include "game/core/player_settings.h"

#include <cmath>
#include <cstdint>

#include "engine/audio/audio_mixer.h"
#include "engine/base/process.h"
#include "engine/render/presentation_system.h"
#include "engine/store/store.h"
#include "game/core/store_keys.h"

namespace {

std::string_view key_of(Volume which) {
  switch (which) {
    case Volume::Music:
      return store_keys::kSettingsMusicVolume;
    case Volume::Effects:
      return store_keys::kSettingsEffectsVolume;
    default:
      return store_keys::kSettingsVolume;
  }
}

// Whether this run has taken up the kept display yet (reset with the process state).
struct DisplayTaken {
  bool done = false;
};

}  // namespace

std::string_view mixer_parameter(Volume which) {
  switch (which) {
    case Volume::Music:
      return "musicVolume";
    case Volume::Effects:
      return "effectsVolume";
    default:
      return "volume";
  }
}

void keep_volume(Volume which, float decibels) {
  // fmin and fmax drop a NaN operand, so without this check a NaN would be stored as full volume.
  if (!std::isfinite(decibels)) return;  // the mixer ignores it too
  // Within the mixer's range, so the hundredths always fit.
  float db = std::fmax(engine::Mixer::kSilentDb, std::fmin(engine::Mixer::kFullDb, decibels));
  // Stored as hundredths: -6.25 dB becomes -625, and kept_volume divides by 100 to get -6.25 back.
  engine::progress_store().set(key_of(which), static_cast<int32_t>(std::lround(db * 100)));
}

float kept_volume(Volume which) {
  return static_cast<float>(engine::progress_store().get(key_of(which))) / 100.0f;
}

void apply_kept_volumes() {
  for (Volume v : {Volume::Master, Volume::Music, Volume::Effects})
    engine::audio_mixer().set_float(mixer_parameter(v), kept_volume(v));
}

bool reduce_flashing() {
  return engine::progress_store().get(store_keys::kSettingsReduceFlashing) != 0;
}

void keep_reduce_flashing(bool on) {
  engine::progress_store().set(store_keys::kSettingsReduceFlashing, on ? 1 : 0);
}

TouchControlsSetting touch_controls_setting() {
  const int32_t v = engine::progress_store().get(store_keys::kSettingsTouchControls);
  // Compared value by value rather than cast, so a stray 7 gives Auto and not an enum value
  // without a name.
  return v == 1   ? TouchControlsSetting::Always
         : v == 2 ? TouchControlsSetting::Never
                  : TouchControlsSetting::Auto;
}

void keep_touch_controls_setting(TouchControlsSetting setting) {
  engine::progress_store().set(store_keys::kSettingsTouchControls, static_cast<int32_t>(setting));
}

bool kept_full_screen() {
  return engine::progress_store().get(store_keys::kSettingsFullScreen) != 0;
}

void keep_full_screen(engine::World& world, bool on) {
  if (engine::Presentation* screen = engine::presentation(world)) screen->request_full_screen(on);
  // Stored even when there is no presentation to ask.
  engine::progress_store().set(store_keys::kSettingsFullScreen, on ? 1 : 0);
}

void apply_kept_display(engine::World& world) {
  DisplayTaken& taken = engine::process().get<DisplayTaken>();
  if (taken.done) return;
  // Marked before the setting is read, so later scenes of the run return early whether or not full
  // screen was kept.
  taken.done = true;
  if (!kept_full_screen()) return;
  if (engine::Presentation* screen = engine::presentation(world)) screen->request_full_screen(true);
}
