#include "game/core/sound_service.h"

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
  engine::SoundClip SoundSlots::*field;
};

// In loading order; each name plays the clip of the same name.
constexpr std::array<Slot, 20> kSlots = {{
    {"HitEnemy", &SoundSlots::playerhit},  {"shot", &SoundSlots::FireHit},
    {"Jump", &SoundSlots::jumphit},        {"slamss", &SoundSlots::slamss},
    {"slam", &SoundSlots::slam},           {"shop", &SoundSlots::shop},
    {"hIT", &SoundSlots::enemyDeath},      {"CoinPick", &SoundSlots::coinspick},
    {"lifePick", &SoundSlots::lifepick},   {"paused", &SoundSlots::pause},
    {"presstart", &SoundSlots::presstart}, {"select", &SoundSlots::select},
    {"Dead", &SoundSlots::dead},           {"Respawn", &SoundSlots::Respawn},
    {"arrow", &SoundSlots::arrow},         {"eagle", &SoundSlots::eagle},
    {"apple", &SoundSlots::apple},         {"spider", &SoundSlots::spider},
    {"scul", &SoundSlots::scull},          {"rock-fire", &SoundSlots::rock},
}};

SoundSlots& service() {
  return engine::process().get<SoundSlots>();
}

}  // namespace

void SoundService::PlaySound(std::string_view clip) {
  SoundSlots& s = service();
  engine::SoundSource* source = s.audioSrc.get();
  if (!source) return;  // no service has initialised, or its scene is gone
  for (const Slot& slot : kSlots)
    if (clip == slot.name) {  // exact: "hit" is not "hIT"
      source->play_one_shot(s.*slot.field, 1.0f);
      return;
    }
}

void SoundService::on_init() {
  SoundSlots& s = service();
  engine::AudioSystem* audio = world().system<engine::AudioSystem>();
  for (const Slot& slot : kSlots) {
    if (audio) audio->clip(slot.name);  // reads it now; a missing file is logged once, here
    s.*slot.field = engine::SoundClip{slot.name};
  }
  s.audioSrc = object().get<engine::SoundSource>();
  apply_kept_volume();
}
