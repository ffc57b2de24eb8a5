#include "engine/physics/collider.h"

#include <cmath>
#include <string>

#include "engine/object/object.h"
#include "engine/physics/physics_world.h"

namespace engine {

bool Collider::check_common() {
  bool ok = true;
  auto check = [&](const char* field, float& v, float fallback) {
    if (std::isfinite(v) && v >= 0) return;
    report(field, "expected a number of 0 or more, got " + std::to_string(v));
    v = fallback;
  };
  check("density", density_, 1);
  check("friction", friction_, 0.4f);
  check("bounciness", bounciness_, 0);
  if (!std::isfinite(offset_.x) || !std::isfinite(offset_.y)) {
    report("offset", "expected finite numbers");
    ok = false;
  }
  return ok;
}

void Collider::on_create() {
  join_physics();
  shape_ok_ = check_common() && check_shape();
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
  shape_ok_ = check_common() && check_shape();
  if (physics()) physics()->refresh_collider(*this);
}

void Collider::forget_physics() {
  attached_ = false;
  own_host_ = false;
  owner_ = nullptr;
  host_ = nullptr;
  fixtures_.clear();
  touching_ = 0;
}

}  // namespace engine
