/*
 * Flies a shot to the point where the player stood when it started, without following later moves.
 * It ends on arrival, on touching the player or when its lifetime runs out; arrival leaves impact,
 * while a touch hands impactEfect to hit_player.
 */
#include "game/bosses/boss_shots.h"

#include "engine/object/object.h"
#include "engine/physics/contact.h"
#include "engine/scene/world.h"
#include "game/core/motion.h"
#include "game/core/player_contact.h"
#include "game/player/hurt_zones.h"

void BuletsLatBoss::on_init() {
  player = world().find_tagged("Player");
  engine::Object* p = player.get();
  // With no player the target is the shot's own place, so it counts as arrived on its first frame.
  target = (p ? p->position() : object().position()).xy();
  world().remove(&object(), kLifetime);
}

void BuletsLatBoss::on_frame() {
  if (!world().find_tagged("Player"))
    if (engine::Object* p = player.get()) p->set_active(true);
  const engine::Vec2 next =
      move_towards(object().position().xy(), target, moveSpeed * world().clock().delta());
  object().set_position({next.x, next.y, 0});
  // The exact comparison relies on move_towards returning the target itself on the last step, not
  // a point near it.
  if (next.x == target.x && next.y == target.y) DestroyProjectiles();
}

void BuletsLatBoss::DestroyProjectiles() {
  world().copy(impact, object().position(), object().rotation());
  world().remove(&object());
}

void BuletsLatBoss::on_trigger_enter(const engine::Contact& contact) {
  if (!touched_by_player_tag(contact)) return;
  // hit_player still uses this object, so the order relies on remove not destroying it at once.
  world().remove(&object());
  hit_player(contact.other_object, object(), damageToGive, impactEfect);
}

void BuletsLatBoss::describe(engine::ClassBuilder<BuletsLatBoss>& c) {
  c.field("damageToGive", &BuletsLatBoss::damageToGive)
      .field("moveSpeed", &BuletsLatBoss::moveSpeed)
      .field("impact", &BuletsLatBoss::impact)
      .field("impactEfect", &BuletsLatBoss::impactEfect)
      .state("player", &BuletsLatBoss::player)
      .state("target", &BuletsLatBoss::target)
      .method("DestroyProjectiles", &BuletsLatBoss::DestroyProjectiles);
}

void SpiderBulets::describe(engine::ClassBuilder<SpiderBulets>& c) {
  c.field("movespeed", &SpiderBulets::movespeed)
      .field("moveDirection", &SpiderBulets::moveDirection);
}
