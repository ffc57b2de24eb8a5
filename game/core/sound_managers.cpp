#include "game/core/sound_managers.h"

#include <array>

#include "engine/audio/audio_system.h"
#include "engine/audio/sound_source.h"
#include "engine/base/process.h"
#include "engine/object/object.h"
#include "engine/scene/world.h"
#include "game/core/volume_setting.h"

namespace {

struct Slot {
  const char* name;  // the clip resource, and the name PlaySound answers to
  engine::SoundClip SoundService::*field;
};

// In loading order; each name plays the clip of the same name.
constexpr std::array<Slot, 20> kSlots = {{
    {"HitEnemy", &SoundService::playerhit},  {"shot", &SoundService::FireHit},
    {"Jump", &SoundService::jumphit},        {"slamss", &SoundService::slamss},
    {"slam", &SoundService::slam},           {"shop", &SoundService::shop},
    {"hIT", &SoundService::enemyDeath},      {"CoinPick", &SoundService::coinspick},
    {"lifePick", &SoundService::lifepick},   {"paused", &SoundService::pause},
    {"presstart", &SoundService::presstart}, {"select", &SoundService::select},
    {"Dead", &SoundService::dead},           {"Respawn", &SoundService::Respawn},
    {"arrow", &SoundService::arrow},         {"eagle", &SoundService::eagle},
    {"apple", &SoundService::apple},         {"spider", &SoundService::spider},
    {"scul", &SoundService::scull},          {"rock-fire", &SoundService::rock},
}};

SoundService& service() {
  return engine::process().get<SoundService>();
}

}  // namespace

void SoundManagers::PlaySound(std::string_view clip) {
  SoundService& s = service();
  engine::SoundSource* source = s.audioSrc.get();
  if (!source) return;  // no service has initialised, or its scene is gone
  for (const Slot& slot : kSlots)
    if (clip == slot.name) {  // exact: "hit" is not "hIT"
      source->play_one_shot(s.*slot.field, 1.0f);
      return;
    }
}

void SoundManagers::on_init() {
  SoundService& s = service();
  engine::AudioSystem* audio = world().system<engine::AudioSystem>();
  for (const Slot& slot : kSlots) {
    if (audio) audio->clip(slot.name);  // reads it now; a missing file is logged once, here
    s.*slot.field = engine::SoundClip{slot.name};
  }
  s.audioSrc = object().get<engine::SoundSource>();
  apply_kept_volume();
}
