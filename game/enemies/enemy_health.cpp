/*
 * Tracks an enemy's hit points and turns their loss, or a stomp, into a single death. Hits
 * subtract and show at once, the frame step tests the total, and a stomp bypasses it; both ways
 * end in die(), where dead_ lets the first call through.
 */
#include "game/enemies/enemy_health.h"

#include "engine/anim/animator.h"
#include "engine/anim/clip_animation.h"
#include "engine/audio/sound_source.h"
#include "engine/object/object.h"
#include "engine/physics/body.h"
#include "engine/physics/contact.h"
#include "engine/scene/world.h"
#include "game/core/hurt_flash.h"
#include "game/core/player_contact.h"
#include "game/core/sound_service.h"
#include "game/player/player_controller.h"

EnemyHealth* enemy_health_of(engine::Object* object) {
  if (!object || object->tag() != hit_tags::kEnemy) return nullptr;
  return object->get<EnemyHealth>();
}

void EnemyHealth::on_init() {
  anim = object().get<engine::Animator>();
  player = world().find<PlayerController>();
}

void EnemyHealth::giveDamage(int32_t damageToGive) {
  enemyHealth -= damageToGive;
  if (auto* sound = object().get<engine::SoundSource>()) sound->play();
  world().copy(deathEfect, object().position(), engine::Quat());
  play_hurt_flash(object().get<engine::ClipAnimation>());
}

void EnemyHealth::on_frame() {
  // Two hits of 2 in one frame take 3 points to 1, then -1, which this test still catches. An
  // enemy whose enemyHealth is left at 0 dies on its first frame.
  if (enemyHealth <= 0) die();
}

void EnemyHealth::on_collision_begin(const engine::Contact& contact) {
  if (dead_ || !touched_by_player_tag(contact)) return;
  if (contact.point_count == 0 || !stomp) return;
  // Judges the first contact point alone: one at y 2.5 over a stomp point at 2.0 kills, one at
  // exactly 2.0 does not.
  if (contact.points[0].y - stomp->position().y <= 0) return;  // from the side or below
  if (contact.other_body) contact.other_body->add_force({0, kStompForce});
  die();
}

// A stomp and a death test in one frame must not leave the loot twice.
void EnemyHealth::die() {
  if (dead_) return;
  // The object stays until the end of the frame, so this flag, not the removal, is what stops a
  // second call.
  dead_ = true;
  const engine::Vec3 at = object().position();
  world().copy(death, at, engine::Quat());
  SoundService::PlaySound("Dead");
  world().copy(coins, at, engine::Quat());
  world().copy(apple, at, engine::Quat());
  world().remove(&object());
}

void EnemyHealth::check_fields(engine::FieldCheck& check) const {
  if (!coins) check.error("coins", "the loot must name a template");
  if (!apple) check.error("apple", "the loot must name a template");
}

void EnemyHealth::describe(engine::ClassBuilder<EnemyHealth>& c) {
  c.field("enemyHealth", &EnemyHealth::enemyHealth)
      .field("coins", &EnemyHealth::coins)
      .field("apple", &EnemyHealth::apple)
      .field("death", &EnemyHealth::death)
      .field("deathEfect", &EnemyHealth::deathEfect)
      .field("stomp", &EnemyHealth::stomp)
      .state("anim", &EnemyHealth::anim)
      .state("player", &EnemyHealth::player)
      .field("jumpHeight", &EnemyHealth::jumpHeight);
}
