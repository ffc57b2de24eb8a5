/*
 * Plays effect clips by name through one process-wide block of slots. The table ties a clip name
 * to its slot field: on_init walks it to fill the slots, then records its own object's sound
 * source, and PlaySound walks it again to find the clip to play on that source. PlaySound is
 * static, so callers rely on a service having initialised first.
 */
#include "game/core/sound_service.h"

#include <array>

#include "engine/audio/audio_system.h"
#include "engine/audio/sound_source.h"
#include "engine/base/process.h"
#include "engine/object/object.h"
#include "engine/scene/world.h"
#include "game/core/player_settings.h"

namespace {

struct Slot {
  const char* name;  // the clip resource, and the name PlaySound answers to
  // A pointer to member names the field without needing a SoundSlots object, so the table can be a
  // compile-time constant; s.*slot.field then picks the clip out of the process-wide block.
  engine::SoundClip SoundSlots::*field;
};

// In loading order; each name plays the clip of the same name.
constexpr auto kSlots = std::to_array<Slot>({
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
});

SoundSlots& service() {
  return engine::process().get<SoundSlots>();
}

}  // namespace

void SoundService::PlaySound(std::string_view clip) {
  SoundSlots& s = service();
  engine::SoundSource* source = s.audioSrc.get();
  if (!source) return;  // no service has initialised, or its scene is gone
  // Compares with clip names, not field names: "hIT" plays the enemyDeath slot, while "enemyDeath"
  // matches nothing and the loop ends silently.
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
    // Filled even when there is no audio system, since the slot is built from the name alone.
    s.*slot.field = engine::SoundClip{slot.name};
  }
  s.audioSrc = object().get<engine::SoundSource>();
  apply_kept_volumes();
  apply_kept_display(world());
}

namespace {

// One class-wide slot, read through the process-wide block.
template <auto Slot>
auto& slot() {
  // Slot is the template parameter here, a member pointer, and hides the struct above. Each
  // instantiation is a separate function without captured state, so its plain address can be
  // registered as the accessor of one slot.
  return engine::process().get<SoundSlots>().*Slot;
}

}  // namespace

void SoundService::describe(engine::ClassBuilder<SoundService>& c) {
  c.class_wide("playerhit", &slot<&SoundSlots::playerhit>)
      .class_wide("FireHit", &slot<&SoundSlots::FireHit>)
      .class_wide("jumphit", &slot<&SoundSlots::jumphit>)
      .class_wide("slamss", &slot<&SoundSlots::slamss>)
      .class_wide("slam", &slot<&SoundSlots::slam>)
      .class_wide("shop", &slot<&SoundSlots::shop>)
      .class_wide("enemyDeath", &slot<&SoundSlots::enemyDeath>)
      .class_wide("coinspick", &slot<&SoundSlots::coinspick>)
      .class_wide("lifepick", &slot<&SoundSlots::lifepick>)
      .class_wide("pause", &slot<&SoundSlots::pause>)
      .class_wide("presstart", &slot<&SoundSlots::presstart>)
      .class_wide("select", &slot<&SoundSlots::select>)
      .class_wide("dead", &slot<&SoundSlots::dead>)
      .class_wide("Respawn", &slot<&SoundSlots::Respawn>)
      .class_wide("arrow", &slot<&SoundSlots::arrow>)
      .class_wide("eagle", &slot<&SoundSlots::eagle>)
      .class_wide("apple", &slot<&SoundSlots::apple>)
      .class_wide("spider", &slot<&SoundSlots::spider>)
      .class_wide("scull", &slot<&SoundSlots::scull>)
      .class_wide("rock", &slot<&SoundSlots::rock>)
      .class_wide("audioSrc", &slot<&SoundSlots::audioSrc>);
}
