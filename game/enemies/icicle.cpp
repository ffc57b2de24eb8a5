/*
 * Drops an icicle and makes it hurt. The trigger zone starts the fall by freeing the body, and a
 * collision with the character ends it with damage, sound and an effect copy. The two handlers do
 * not depend on each other: a collision hurts even if no trigger came first.
 */
#include "game/enemies/icicle.h"

#include "engine/object/object.h"
#include "engine/physics/body.h"
#include "engine/physics/contact.h"
#include "engine/scene/world.h"
#include "game/core/player_contact.h"
#include "game/core/sound_service.h"
#include "game/player/hurt_zones.h"
#include "game/player/player_health.h"

void iceice::on_init() {
  rb = object().get<engine::Body>();
}

void iceice::on_trigger_enter(const engine::Contact& contact) {
  if (!touched_by_player_name(contact)) return;
  // A body that is no longer kinematic is moved by the physics, so the fall begins here.
  if (engine::Body* body = rb.get()) body->set_kinematic(false);
  world().remove(&object(), kFallLifetime);
}

void iceice::on_collision_begin(const engine::Contact& contact) {
  if (!touched_by_player_name(contact)) return;
  world().remove(&object());
  PlayerHealth::HurtPlayer(damageToGive);
  SoundService::PlaySound("hIT");
  world().copy(impactEfect, object().position(), object().rotation());
}

void iceice::describe(engine::ClassBuilder<iceice>& c) {
  c.state("rb", &iceice::rb)
      .field("damageToGive", &iceice::damageToGive)
      .field("impactEfect", &iceice::impactEfect)
      .field("ice", &iceice::ice);
}
