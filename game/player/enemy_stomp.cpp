/*
 * Damages a touched enemy and throws the character upwards, working from a child object whose
 * parent carries the body. The parent is looked up once, in on_init, so a later change of parent
 * leaves rb on the old body.
 */
#include "game/player/enemy_stomp.h"

#include "engine/object/object.h"
#include "engine/physics/body.h"
#include "engine/physics/contact.h"
#include "game/core/hit_points.h"

void EnemyStomp::on_init() {
  if (engine::Object* parent = object().parent()) rb = parent->get<engine::Body>();
}

void EnemyStomp::on_trigger_enter(const engine::Contact& contact) {
  // Only an ordinary enemy's body: a boss is not stomped.
  engine::Object* other = contact.other_object;
  if (!other || other->tag() != hit_tags::kEnemy) return;
  HitPoints* health = hit_points_of(other);
  if (!health) return;
  health->giveDamage(damageToGive);
  // The vertical speed is replaced, not added to: falling at -12 with bounceOnEnemy 8 gives 8,
  // however hard the landing.
  if (engine::Body* body = rb.get()) body->set_velocity({body->velocity().x, bounceOnEnemy});
}

void EnemyStomp::describe(engine::ClassBuilder<EnemyStomp>& c) {
  c.field("damageToGive", &EnemyStomp::damageToGive)
      .field("bounceOnEnemy", &EnemyStomp::bounceOnEnemy)
      .state("rb", &EnemyStomp::rb);
}
