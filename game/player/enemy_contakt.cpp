/*
 * Damages an enemy that meets the trigger and throws the parent's body upwards, doing neither when
 * the touched object yields no enemy health.
 */
#include "game/player/enemy_contakt.h"

#include "engine/object/object.h"
#include "engine/physics/body.h"
#include "engine/physics/contact.h"
#include "game/enemies/enemy_health.h"

void EnemyContakt::on_init() {
  if (engine::Object* parent = object().parent()) rb = parent->get<engine::Body>();
}

void EnemyContakt::on_trigger_enter(const engine::Contact& contact) {
  EnemyHealth* health = enemy_health_of(contact.other_object);
  if (!health) return;
  health->giveDamage(damageToGive);
  // The vertical speed is replaced, not added to, so the fall speed does not matter: (3, -9) with
  // a bounceOnEnemy of 12 becomes (3, 12).
  if (engine::Body* body = rb.get()) body->set_velocity({body->velocity().x, bounceOnEnemy});
}

void EnemyContakt::describe(engine::ClassBuilder<EnemyContakt>& c) {
  c.field("damageToGive", &EnemyContakt::damageToGive)
      .field("bounceOnEnemy", &EnemyContakt::bounceOnEnemy)
      .field("rb", &EnemyContakt::rb);
}
