/*
 * Flies an apple from throw to first contact. on_init settles the direction once by the signs of
 * speed and rotationSpeed, on_frame keeps applying them to the body, and on_trigger_enter passes
 * the touched object to hit before leaving the effect and removing the apple.
 */
#include "game/player/thrown_apple.h"

#include "engine/object/object.h"
#include "engine/physics/body.h"
#include "engine/physics/contact.h"
#include "engine/scene/world.h"
#include "game/core/hit_points.h"
#include "game/core/sound_service.h"
#include "game/player/player_controller.h"

void ThrownApple::on_init() {
  rb = object().get<engine::Body>();
  player = world().find<PlayerController>();
  // A negative x scale means the character is mirrored to the left: speed 8 becomes -8 and the
  // spin turns with it. Without a player both keep their signs.
  if (PlayerController* p = player.get(); p && p->object().local_scale().x < 0) {
    speed = -speed;
    rotationSpeed = -rotationSpeed;
  }
}

void ThrownApple::on_frame() {
  if (engine::Body* body = rb.get()) {
    // The vertical part is written back as read, so gravity still bends the path.
    body->set_velocity({speed, body->velocity().y});
    body->set_angular_velocity(rotationSpeed);
  }
}

void ThrownApple::on_trigger_enter(const engine::Contact& contact) {
  if (contact.other_object) hit(*contact.other_object);
  // The effect takes its place from the apple, so it is copied before the removal. An early return
  // from hit does not skip it.
  world().copy(impactEfect, object().position(), object().rotation());
  world().remove(&object());
}

void ThrownApple::hit(engine::Object& touched) {
  const std::string& tag = touched.tag();
  // Bats sound hit and take nothing; a hit tag takes the damage where hit points answer to it.
  if (tag == "Bat") {
    SoundService::PlaySound("HitEnemy");
    return;
  }
  for (std::string_view hit_tag : kHitTags)
    if (tag == hit_tag) {
      SoundService::PlaySound("HitEnemy");
      // A hit tag without hit points still sounds, but nothing takes damage.
      if (HitPoints* health = hit_points_of(&touched)) health->giveDamage(damageToGive);
      return;
    }
}

void ThrownApple::describe(engine::ClassBuilder<ThrownApple>& c) {
  c.state("rb", &ThrownApple::rb)
      .field("speed", &ThrownApple::speed)
      .state("player", &ThrownApple::player)
      .field("impactEfect", &ThrownApple::impactEfect)
      .field("rotationSpeed", &ThrownApple::rotationSpeed)
      .field("damageToGive", &ThrownApple::damageToGive);
}
