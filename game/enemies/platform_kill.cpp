/*
 * Hurts objects tagged Enemy as they enter the zone, through their EnemyHealth if one is found.
 */
#include "game/enemies/platform_kill.h"

#include "engine/object/object.h"
#include "engine/physics/contact.h"
#include "game/core/sound_service.h"
#include "game/enemies/enemy_health.h"

void PlatformKill::on_trigger_enter(const engine::Contact& contact) {
  if (!contact.other_object || contact.other_object->tag() != "Enemy") return;
  // Played before the lookup, so it sounds even when no EnemyHealth is found.
  SoundService::PlaySound("HitEnemy");
  if (EnemyHealth* health = enemy_health_of(contact.other_object)) health->giveDamage(damageToGive);
}

void PlatformKill::describe(engine::ClassBuilder<PlatformKill>& c) {
  c.field("damageToGive", &PlatformKill::damageToGive);
}
