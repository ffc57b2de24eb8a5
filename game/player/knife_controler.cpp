/*
 * Flies a thrown object sideways while it spins, and ends it at its first trigger contact. on_init
 * picks the direction from the way the player_move object faces, on_frame keeps the motion up, and
 * on_trigger_enter passes the touched object to hit before leaving an effect and removing its own
 * object.
 */
#include "game/player/knife_controler.h"

#include "engine/object/object.h"
#include "engine/physics/body.h"
#include "engine/physics/contact.h"
#include "engine/scene/world.h"
#include "game/core/hit_points.h"
#include "game/core/sound_managers.h"
#include "game/player/player_move.h"

void knifeControler::on_init() {
  rb = object().get<engine::Body>();
  player = world().find<player_move>();
  // A negative x scale means the character faces left. The signs are flipped once, so a later turn
  // of the character does not bend the flight: speed 10 stays -10.
  if (player_move* p = player.get(); p && p->object().local_scale().x < 0) {
    speed = -speed;
    rotationSpeed = -rotationSpeed;
  }
}

void knifeControler::on_frame() {
  if (engine::Body* body = rb.get()) {
    // The vertical speed is passed through, so whatever else acts on the body still shapes the
    // fall.
    body->set_velocity({speed, body->velocity().y});
    body->set_angular_velocity(rotationSpeed);
  }
}

void knifeControler::on_trigger_enter(const engine::Contact& contact) {
  if (contact.other_object) hit(*contact.other_object);
  // The effect takes its place from this object, so it is copied before the removal.
  world().copy(impactEfect, object().position(), object().rotation());
  world().remove(&object());
}

void knifeControler::hit(engine::Object& touched) {
  const std::string& tag = touched.tag();
  // Bats sound hit and take nothing; a hit tag takes the damage where hit points answer to it.
  if (tag == "Bat") {
    SoundManagers::PlaySound("HitEnemy");
    return;
  }
  for (std::string_view hit_tag : kHitTags)
    if (tag == hit_tag) {
      SoundManagers::PlaySound("HitEnemy");
      // The sound comes first and does not depend on hit points; a tagged object without them is
      // heard but takes nothing.
      if (HitPoints* health = hit_points_of(&touched)) health->giveDamage(damageToGive);
      return;
    }
}

void knifeControler::describe(engine::ClassBuilder<knifeControler>& c) {
  c.field("rb", &knifeControler::rb)
      .field("speed", &knifeControler::speed)
      .field("player", &knifeControler::player)
      .field("impactEfect", &knifeControler::impactEfect)
      .field("rotationSpeed", &knifeControler::rotationSpeed)
      .field("damageToGive", &knifeControler::damageToGive);
}
