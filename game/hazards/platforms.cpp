/*
 * Drives four independent kinds of moving piece, frame by frame. PlatformMove and platformCircle
 * write positions and saw writes a rotation, while Axescript only corrects the angular velocity of
 * a physics body and leaves the swing itself to the simulation. They share no state, and each
 * skips its frame when the object or body it works on is missing.
 */
#include "game/hazards/platforms.h"

#include <cmath>
#include <numbers>

#include "engine/object/object.h"
#include "engine/physics/body.h"
#include "engine/physics/contact.h"
#include "engine/scene/world.h"
#include "game/core/motion.h"
#include "game/core/player_contact.h"
#include "game/player/player_health.h"

void PlatformMove::on_init() {
  // Both ends are copied once, so moving the marker later does not change the route.
  if (engine::Object* c = child.get()) posA = c->local_position();
  if (engine::Object* b = TransformB.get()) posB = b->local_position();
  nexPos3 = posB;
  dead = world().find<PlayerHealth>();
}

void PlatformMove::on_frame() {
  engine::Object* c = child.get();
  if (!c) return;
  const engine::Vec3 at =
      move_towards(c->local_position(), nexPos3, speed * world().clock().delta());
  c->set_local_position(at);
  // With ends at x 0 and 10, a child that has reached 9.85 already turns back.
  if (length(nexPos3 - at) <= kTurnDistance) ChangeDestination();
}

void PlatformMove::ChangeDestination() {
  // nexPos3 is only ever assigned a copy of posA or posB here, so an exact comparison is enough to
  // tell which end was the target.
  nexPos3 = nexPos3 != posA ? posA : posB;
}

void PlatformMove::on_collision_begin(const engine::Contact& contact) {
  if (touched_by_player_tag(contact)) contact.other_object->set_layer(kRiderLayer);
}

void PlatformMove::describe(engine::ClassBuilder<PlatformMove>& c) {
  c.state("posA", &PlatformMove::posA)
      .state("posB", &PlatformMove::posB)
      .state("nexPos3", &PlatformMove::nexPos3)
      .field("speed", &PlatformMove::speed)
      .field("child", &PlatformMove::child)
      .field("TransformB", &PlatformMove::TransformB)
      .state("dead", &PlatformMove::dead);
}

void platformCircle::on_frame() {
  // Without its centre the platform has nothing to circle: it stays where it is.
  const engine::Object* c = center.get();
  if (!c) return;
  const engine::Vec3 middle = c->position();
  // At angle 0 and radius 2 the platform is 2 units right of the centre, and a quarter turn later
  // 2 units above it. The centre is read every frame, so the circle follows it when it moves.
  positionX = middle.x + std::cos(angle) * radius;
  positionY = middle.y + std::sin(angle) * radius;
  object().set_position({positionX, positionY, 0});
  // Advancing after the placement lets the first frame show the starting angle itself.
  angle += world().clock().delta() * angularSpeed;
  // Keeps the angle small, where a float is still precise. The overshoot is dropped: 6.30 becomes
  // 0, not 0.017.
  if (angle >= 2 * std::numbers::pi_v<float>) angle = 0;
}

void platformCircle::describe(engine::ClassBuilder<platformCircle>& c) {
  c.field("center", &platformCircle::center)
      .field("radius", &platformCircle::radius)
      .field("angularSpeed", &platformCircle::angularSpeed)
      .state("positionX", &platformCircle::positionX)
      .state("positionY", &platformCircle::positionY)
      .field("angle", &platformCircle::angle);
}

void saw::on_frame() {
  // One degree a frame, not a second: the speed follows the frame rate.
  if (engine::Object* o = sawrotation.get())
    o->set_local_rotation(o->local_rotation() * engine::Quat::about_z(1));
}

void saw::describe(engine::ClassBuilder<saw>& c) {
  c.field("sawrotation", &saw::sawrotation);
}

void Axescript::on_init() {
  body2d = object().get<engine::Body>();
  // Gives the first push. An axe at rest at z 0 meets neither condition in on_frame and would hang
  // still.
  if (engine::Body* b = body2d.get()) b->set_angular_velocity(velocityThreshold);
}

void Axescript::on_frame() {
  engine::Body* b = body2d.get();
  if (!b) return;
  const float z = object().rotation().z;
  const float w = b->angular_velocity();
  // Pushes only while the axe swings outwards, with z and w of the same sign; on the way back it
  // is left alone. With rightPushRange 0.3 (about 35 degrees) and a threshold of 100, an axe at z
  // 0.2 turning at 60 is raised to 100. The left side mirrors this, so leftPushRange has to be
  // negative to take effect.
  if (z > 0 && z < rightPushRange && w > 0 && w < velocityThreshold)
    b->set_angular_velocity(velocityThreshold);
  else if (z < 0 && z > leftPushRange && w < 0 && w > -velocityThreshold)
    b->set_angular_velocity(-velocityThreshold);
}

void Axescript::describe(engine::ClassBuilder<Axescript>& c) {
  c.state("body2d", &Axescript::body2d)
      .field("leftPushRange", &Axescript::leftPushRange)
      .field("rightPushRange", &Axescript::rightPushRange)
      .field("velocityThreshold", &Axescript::velocityThreshold);
}
