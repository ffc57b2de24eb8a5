/*
 * Checks the fields that colliders share, prepares the concrete shape and reports changes of state
 * to the physics world. Creation and refresh() both pass through read_shape(), so a shape is
 * prepared only from fields that passed.
 */
#include "engine/physics/collider.h"

#include <cmath>
#include <string>

#include "engine/object/object.h"
#include "engine/physics/physics_world.h"

namespace engine {

bool Collider::check_within_reach(FieldCheck& check, const char* field,
                                  const std::vector<Vec2>& points) {
  for (Vec2 p : points)
    if (!(std::fabs(p.x) < kMaxShapeExtent && std::fabs(p.y) < kMaxShapeExtent)) {
      check.error(field, "expected numbers within a million units, got [" + number_text(p.x) +
                             ", " + number_text(p.y) + "]");
      return false;
    }
  return true;
}

void Collider::check_fields(FieldCheck& check) const {
  check_non_negative(check, "density", density_);
  check_non_negative(check, "friction", friction_);
  check_non_negative(check, "bounciness", bounciness_);
  check_within_reach(check, "offset", {offset_});
  check_shape(check);
}

void Collider::read_shape() {
  // After a failed check the flag stays false until a refresh() finds good fields.
  shape_ok_ = fields_ok();
  if (shape_ok_) prepare_shape();
}

void Collider::on_create() {
  join_physics();
  read_shape();
}

void Collider::on_activate() {
  if (physics()) physics()->update_collider(*this, enabled());
}

void Collider::on_deactivate() {
  if (physics()) physics()->update_collider(*this, false);
}

void Collider::on_enable_changed(bool on) {
  if (physics()) physics()->update_collider(*this, on && object().active());
}

void Collider::on_remove() {
  leave_physics();
}

void Collider::refresh() {
  // The shape must be read first, so that the world rebuilds from the new values.
  read_shape();
  if (physics()) physics()->refresh_collider(*this);
}

void Collider::forget_physics() {
  attached_ = false;
  own_host_ = false;
  owner_ = nullptr;
  host_ = nullptr;
  fixtures_.clear();
  // ContactBook::clear() leaves this count alone, so it is zeroed here.
  touching_ = 0;
}

}  // namespace engine
