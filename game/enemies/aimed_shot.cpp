/*
 * Moves a spinning shot in a straight line once it has a direction, and handles what it touches.
 * Creation takes the speed from the class's row and holds the shot still; setting a direction
 * releases it, and the frame step then moves it and removes it outside the view. Trigger contacts
 * do not depend on whether the shot is flying yet.
 */
#include "game/enemies/aimed_shot.h"

#include "engine/object/object.h"
#include "engine/physics/contact.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "game/core/motion.h"
#include "game/player/hurt_zones.h"

void AimedShot::SetDirection(engine::Vec2 direction) {
  // Measured from the origin, so the vector's length does not matter: (3, 4) becomes (0.6, 0.8),
  // and at speed 6 the shot covers 3.6 units in x and 4.8 in y a second.
  _direction = unit_towards({}, direction);
  isReady = true;
}

void AimedShot::on_create() {
  speed = row_.speed;
  isReady = false;
}

void AimedShot::on_frame() {
  if (engine::Object* saw = sawrotation.get())
    saw->set_local_rotation(saw->local_rotation() * engine::Quat::about_z(1));
  if (!isReady) return;
  // Scaled by the frame time, unlike the spin above, which turns faster at a higher frame rate.
  const float d = speed * world().clock().delta();
  const engine::Vec3 p = object().position();
  object().set_position({p.x + _direction.x * d, p.y + _direction.y * d, 0});
  leave_if_out_of_view();
}

void AimedShot::leave_if_out_of_view() {
  const engine::Camera* camera = engine::main_camera(world());
  if (!camera) return;
  const engine::WorldRect view = camera->view_rect();
  const engine::Vec3 p = object().position();
  // Tests the shot's position, not its outline; a position exactly on the edge still counts as in
  // view.
  if (p.x < view.min.x || p.x > view.max.x || p.y < view.min.y || p.y > view.max.y)
    world().remove(&object());
}

void AimedShot::on_trigger_enter(const engine::Contact& contact) {
  engine::Object* other = contact.other_object;
  if (!other) return;
  if (row_.ground_ends_it && other->tag() == "Ground") {
    world().remove(&object());
    world().copy(impactEfect, object().position(), object().rotation());
    return;
  }
  if (other->tag() == "Player") hit_player(other, object(), damageToGive, impactEfect);
}

void AimedShot::register_rows(engine::Registry& registry) {
  registry.add_family<AimedShot>(kAimedShotRows,
                                 [](engine::ClassBuilder<AimedShot>& c, const AimedShotRow&) {
                                   c.state("speed", &AimedShot::speed)
                                       .state("_direction", &AimedShot::_direction)
                                       .state("isReady", &AimedShot::isReady)
                                       .field("damageToGive", &AimedShot::damageToGive)
                                       .field("player", &AimedShot::player)
                                       .field("impactEfect", &AimedShot::impactEfect)
                                       .field("sawrotation", &AimedShot::sawrotation);
                                 });
}
