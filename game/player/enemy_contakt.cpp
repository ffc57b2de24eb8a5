/*
 * Turns a touch on an enemy into damage for it and a bounce for the character. on_init caches the
 * parent's body in rb, and on_trigger_enter filters the contact by tag and hit points before it
 * uses that body. Damage is dealt even when rb is empty; only the bounce is skipped.
 */
#include "game/player/enemy_contakt.h"

#include "engine/object/object.h"
#include "engine/physics/body.h"
#include "engine/physics/contact.h"
#include "game/core/hit_points.h"

void EnemyContakt::on_init() {
  if (engine::Object* parent = object().parent()) rb = parent->get<engine::Body>();
}

void EnemyContakt::on_trigger_enter(const engine::Contact& contact) {
  // Only an ordinary enemy's body: a boss is not stomped.
  engine::Object* other = contact.other_object;
  if (!other || other->tag() != hit_tags::kEnemy) return;
  HitPoints* health = hit_points_of(other);
  if (!health) return;
  health->giveDamage(damageToGive);
  if (engine::Body* body = rb.get()) body->set_velocity({body->velocity().x, bounceOnEnemy});
}

void EnemyContakt::describe(engine::ClassBuilder<EnemyContakt>& c) {
  // rb is registered like the two tuning values, but on_init overwrites it whenever the object has
  // a parent.
  c.field("damageToGive", &EnemyContakt::damageToGive)
      .field("bounceOnEnemy", &EnemyContakt::bounceOnEnemy)
      .field("rb", &EnemyContakt::rb);
}
