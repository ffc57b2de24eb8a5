/*
 * Drives the arrow shooters and the shots in flight. A shooter's trigger zone switches its
 * shooting on and off, and its frame step copies an arrow and hands it a velocity. On the arrow,
 * ArrowRange holds that velocity while EnemyArowDestroj deals with the character. enemyArrowRight
 * steers itself, choosing its side once at initialisation.
 */
#include "game/enemies/arrows.h"

#include "engine/object/object.h"
#include "engine/physics/body.h"
#include "engine/physics/contact.h"
#include "engine/scene/world.h"
#include "game/core/player_contact.h"
#include "game/core/sound_service.h"
#include "game/player/hurt_zones.h"
#include "game/player/player_controller.h"
#include "game/player/player_health.h"

void ArrowShooter::on_init() {
  if (row_.forgets_the_dead) {
    shoot = false;
    dead = world().find<PlayerHealth>();
  }
  // Computed once, so a later change of arrowspeed does not reach the arrows.
  dir2 = {arrowspeed, 0};
}

void ArrowShooter::on_frame() {
  const auto now = static_cast<float>(world().clock().time());
  // With arrowDealy 2, an arrow sent at 5 s sets time to 7, and the next leaves on the first frame
  // past 7. Leaving the zone does not reset time, so coming back at 6 s still waits.
  if (shoot && time < now) {
    engine::Object* arrow = world().copy(arrowPrefab, object().position(), object().rotation());
    if (arrow)
      if (auto* flight = arrow->get<ArrowRange>()) flight->dir = dir2;
    SoundService::PlaySound("arrow");
    // Turns the arrow without changing its flight, whose way comes from the sign of arrowspeed.
    // With fromLeft true, enemyarrow uses 180 degrees and enemyArrowright1 uses 0.
    if (arrow)
      arrow->set_rotation(
          engine::Quat::about_z(fromLeft ? row_.turn_from_left : row_.turn_otherwise));
    time = now + arrowDealy;
  }
  // Comes after the firing, so one arrow can still leave in the frame that finds the character
  // dead. shoot then stays false until another trigger entry.
  if (row_.forgets_the_dead)
    if (PlayerHealth* h = dead.get(); h && h->isDead) shoot = false;
}

void ArrowShooter::on_trigger_enter(const engine::Contact& contact) {
  if (touched_by_player_tag(contact)) shoot = true;
}

void ArrowShooter::on_trigger_exit(const engine::Contact& contact) {
  if (touched_by_player_tag(contact)) shoot = false;
}

void ArrowShooter::register_rows(engine::Registry& registry) {
  registry.add_family<ArrowShooter>(
      kArrowShooterRows, [](engine::ClassBuilder<ArrowShooter>& c, const ArrowShooterRow& row) {
        c.field("arrowPrefab", &ArrowShooter::arrowPrefab)
            .field("arrowspeed", &ArrowShooter::arrowspeed)
            .state("time", &ArrowShooter::time)
            .field("arrowDealy", &ArrowShooter::arrowDealy)
            .field("fromLeft", &ArrowShooter::fromLeft);
        // The shooter that watches for the character's death clears shoot at initialisation;
        // the other starts with the scene data's value.
        if (row.forgets_the_dead)
          c.state("shoot", &ArrowShooter::shoot);
        else
          c.field("shoot", &ArrowShooter::shoot);
        c.state("dir2", &ArrowShooter::dir2);
        if (row.forgets_the_dead) c.state("dead", &ArrowShooter::dead);
      });
}

void ArrowRange::on_init() {
  rb = object().get<engine::Body>();
}

void ArrowRange::on_physics_step() {
  // Set again at each step so that gravity or a push cannot bend the flight.
  if (engine::Body* body = rb.get()) body->set_velocity(dir);
}

void ArrowRange::describe(engine::ClassBuilder<ArrowRange>& c) {
  c.state("rb", &ArrowRange::rb).field("dir", &ArrowRange::dir);
}

// The knockback comes last, after the arrow's removal is asked for.
void EnemyArowDestroj::on_trigger_enter(const engine::Contact& contact) {
  if (!touched_by_player_tag(contact)) return;
  PlayerHealth::HurtPlayer(damageToGive);
  SoundService::PlaySound("hIT");
  world().copy(playerEfect, object().position(), object().rotation());
  world().remove(&object());
  knock_back_player(contact.other_object, object());
}

void EnemyArowDestroj::describe(engine::ClassBuilder<EnemyArowDestroj>& c) {
  c.field("damageToGive", &EnemyArowDestroj::damageToGive)
      .field("playerEfect", &EnemyArowDestroj::playerEfect);
}

void enemyArrowRight::on_init() {
  rb = object().get<engine::Body>();
  player = world().find<PlayerController>();
  // A positive speed heads for the character: at x 10 with the character at x 4, 5 becomes -5.
  // With no character, or one at the same x, the sign stays.
  if (PlayerController* p = player.get(); p && p->object().position().x < object().position().x)
    speed = -speed;
}

void enemyArrowRight::on_frame() {
  // Forces x but passes the body's own y back, so a fall continues; ArrowRange sets both.
  if (engine::Body* body = rb.get()) body->set_velocity({speed, body->velocity().y});
}

void enemyArrowRight::on_trigger_enter(const engine::Contact&) {
  world().copy(impactEfect, object().position(), object().rotation());
  world().remove(&object());
}

void enemyArrowRight::describe(engine::ClassBuilder<enemyArrowRight>& c) {
  c.state("rb", &enemyArrowRight::rb)
      .field("speed", &enemyArrowRight::speed)
      .state("player", &enemyArrowRight::player)
      .field("impactEfect", &enemyArrowRight::impactEfect);
}
