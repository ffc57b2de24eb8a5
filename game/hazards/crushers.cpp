/*
 * Moves two kinds of level piece. Crusher sets its own position every frame between two heights
 * fixed at initialisation; Brick waits for a bump, then lets two scheduled calls hand its body to
 * the physics and take it back.
 */
#include "game/hazards/crushers.h"

#include "engine/object/object.h"
#include "engine/physics/body.h"
#include "engine/physics/contact.h"
#include "engine/scene/world.h"
#include "game/core/player_contact.h"

void Crusher::on_init() {
  max = object().position().y;
  // A slamp starting at y 10 turns at 7.7. units is read only here, so changing it later does not
  // move the ends.
  min = max - units;
  direction = kDown;
}

void Crusher::on_frame() {
  if (direction == kDown)
    speed = row_.down_speed;
  else if (direction == kUp)
    speed = row_.up_speed;
  const float step = speed * world().clock().delta();
  engine::Object& o = object();
  o.set_position(o.position() + o.rotation().rotate(direction * step));
  const float height = o.position().y;
  // Each end sets a direction instead of reversing the current one. A slamp 0.15 below min climbs
  // at only 1 unit a second and stays below for several frames; reversing on each of them would
  // make it jitter there.
  if (height >= max) direction = kDown;
  if (height <= min) direction = kUp;
}

void Crusher::describe(engine::ClassBuilder<Crusher>& c) {
  c.state("speed", &Crusher::speed)
      .state("direction", &Crusher::direction)
      .state("min", &Crusher::min)
      .state("max", &Crusher::max)
      .field("units", &Crusher::units);
}

void Brick::on_init() {
  rb2d = object().get<engine::Body>();
  start = object().position();
}

void Brick::on_collision_begin(const engine::Contact& contact) {
  if (!touched_by_player_tag(contact)) return;
  schedule("Fall", fallDelay);
  // Both delays count from the bump: with the defaults the block drops after 1 s and returns after
  // 6 s.
  schedule("Respawn", fallDelay + respawnDelay);
}

void Brick::Fall() {
  if (engine::Body* body = rb2d.get()) body->set_kinematic(false);
}

void Brick::Respawn() {
  object().set_position(start);
  if (engine::Body* body = rb2d.get()) {
    body->set_kinematic(true);
    // Clears the speed gathered in the fall, so that it does not carry over to the restored block.
    body->set_velocity({0, 0});
  }
}

void Brick::describe(engine::ClassBuilder<Brick>& c) {
  c.field("fallDelay", &Brick::fallDelay)
      .field("respawnDelay", &Brick::respawnDelay)
      .state("rb2d", &Brick::rb2d)
      .state("start", &Brick::start)
      .method("Fall", &Brick::Fall)
      .method("Respawn", &Brick::Respawn);
}
