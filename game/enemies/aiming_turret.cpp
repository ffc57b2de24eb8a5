/*
 * Fires aimed shots on a timer. Initialisation schedules the firing method by name; each firing
 * looks the target up afresh, copies the shot template, moves the copy to the turret, then aims
 * and releases it.
 */
#include "game/enemies/aiming_turret.h"

#include "engine/object/object.h"
#include "engine/scene/scene_desc.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "game/core/motion.h"
#include "game/core/sound_service.h"
#include "game/enemies/aimed_shot.h"

void AimingTurret::on_init() {
  schedule_repeating("FireEnemyBullets", spawnTime, spawnTime);
}

// A turret switched off (its object inactive) keeps its schedule but does not shoot.
void AimingTurret::FireEnemyBullets() {
  if (!object().active()) return;
  engine::Object* target = world().find_object("player");
  if (!target) return;
  SoundService::PlaySound("spider");
  if (!buletsBig) return;
  const engine::ObjectDesc& root = buletsBig.tpl->root();
  engine::Object* shot = world().copy(buletsBig, root.position, root.rotation);
  if (!shot) return;
  // Must come before the aiming below, which measures from the shot's position; until here the
  // copy stands where the template's root does.
  shot->set_position(object().position());
  // Both shot classes share one C++ type, so the cast cannot tell them apart and the class name
  // must match too: a PointFiz turret releases a SculFiz shot but not a NexFire one.
  for (const auto& c : shot->components())
    if (auto* aimed = dynamic_cast<AimedShot*>(c.get());
        aimed && aimed->class_name() == row_.shot_class) {
      aimed->_direction = unit_towards(shot->position().xy(), target->position().xy());
      aimed->isReady = true;
      break;
    }
}

void AimingTurret::register_rows(engine::Registry& registry) {
  registry.add_family<AimingTurret>(
      kTurretRows, [](engine::ClassBuilder<AimingTurret>& c, const TurretRow&) {
        c.field("buletsBig", &AimingTurret::buletsBig)
            .field("spawnTime", &AimingTurret::spawnTime)
            .method("FireEnemyBullets", &AimingTurret::FireEnemyBullets);
      });
}
