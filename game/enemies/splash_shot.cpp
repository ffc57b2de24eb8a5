/*
 * Flies a pooled projectile on a straight course until its scheduled Destroy or any other
 * deactivation ends the flight. The timer belongs to one activation, while moveSpeed and
 * moveDirection are left alone between flights, so whoever reuses a projectile sets a new
 * direction if it needs one.
 */
#include "game/enemies/splash_shot.h"

#include "engine/object/object.h"
#include "engine/physics/contact.h"
#include "engine/scene/world.h"
#include "game/core/player_contact.h"
#include "game/player/hurt_zones.h"

void SplashShot::Destroy() {
  object().set_active(false);
}

void SplashShot::on_activate() {
  schedule("Destroy", row_.lifetime);
}

void SplashShot::on_deactivate() {
  // Without this, a projectile deactivated 1 s into a 4 s lifetime and reused at once would be
  // ended 3 s into its new flight by the old call.
  cancel_scheduled();
}

void SplashShot::on_init() {
  moveSpeed = row_.speed;
}

void SplashShot::on_frame() {
  const float d = moveSpeed * world().clock().delta();
  // Rotation keeps the length, so moveDirection must be a unit vector for moveSpeed to hold. With
  // the object turned 90 degrees about z, (1, 0) flies along (0, 1).
  const engine::Vec3 step = object().rotation().rotate({moveDirection.x, moveDirection.y, 0});
  object().set_position(object().position() + step * d);
}

void SplashShot::on_trigger_enter(const engine::Contact& contact) {
  if (!touched_by_player_tag(contact)) return;
  hit_player(contact.other_object, object(), damageToGive, impactEfect);
}

void SplashShot::register_rows(engine::Registry& registry) {
  registry.add_family<SplashShot>(kSplashRows,
                                  [](engine::ClassBuilder<SplashShot>& c, const SplashRow&) {
                                    c.field("damageToGive", &SplashShot::damageToGive)
                                        .field("impactEfect", &SplashShot::impactEfect)
                                        .field("player", &SplashShot::player)
                                        .state("moveDirection", &SplashShot::moveDirection)
                                        .state("moveSpeed", &SplashShot::moveSpeed)
                                        .method("Destroy", &SplashShot::Destroy);
                                  });
}
