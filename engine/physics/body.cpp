/*
 * Keeps a body's settings in plain fields and mirrors run-time changes into its Box2D body while
 * there is one. on_create() turns the loaded values into usable ones; the activation and enabling
 * hooks then tell the physics world whether the body takes part. Velocity, gravity and rotation
 * setters write the field first and b2_ second, so the field answers while b2_ is null. A change
 * of type goes through the physics world instead.
 */
#include "engine/physics/body.h"

#include <box2d/box2d.h>

#include <cmath>
#include <optional>

#include "engine/object/object.h"
#include "engine/physics/physics_world.h"

namespace engine {

void Body::describe(ClassBuilder<Body>& c) {
  c.field("type", &Body::type_);
  c.field("mass", &Body::mass_);
  c.field("gravityScale", &Body::gravity_scale_);
  c.field("linearDamping", &Body::linear_damping_);
  c.field("angularDamping", &Body::angular_damping_);
  c.field("fixedRotation", &Body::fixed_rotation_);
  c.field("velocity", &Body::velocity_);
  c.field("angularVelocity", &Body::angular_velocity_);
}

// Dynamic leaves the switch for the shared return, so a value outside the enum also reads
// "dynamic".
static const char* type_name(BodyType t) {
  switch (t) {
    case BodyType::Kinematic:
      return "kinematic";
    case BodyType::Static:
      return "static";
    case BodyType::Dynamic:
      break;
  }
  return "dynamic";
}

// The match is exact and case-sensitive: "Static" gives nullopt, which check_fields() reports and
// on_create() turns into Dynamic.
static std::optional<BodyType> body_type_named(const std::string& name) {
  if (name == "dynamic") return BodyType::Dynamic;
  if (name == "kinematic") return BodyType::Kinematic;
  if (name == "static") return BodyType::Static;
  return std::nullopt;
}

void Body::check_fields(FieldCheck& check) const {
  if (!body_type_named(type_))
    check.error("type", "unknown body type \"" + type_ +
                            "\" (expected \"dynamic\", \"kinematic\" or \"static\")");
  check_non_negative(check, "mass", mass_);
  check_non_negative(check, "linearDamping", linear_damping_);
  check_non_negative(check, "angularDamping", angular_damping_);
  // A negative scale is accepted, unlike negative mass or damping; only NaN and infinity are
  // refused.
  if (!std::isfinite(gravity_scale_)) check.error("gravityScale", "expected a finite number");
}

void Body::on_create() {
  join_physics();
  // Values the loader would have refused (set by code) fall back to the defaults.
  fields_ok();
  // type_ is written back from type_now_ so that text and enum agree: an unknown name leaves
  // Dynamic and "dynamic".
  type_now_ = body_type_named(type_).value_or(BodyType::Dynamic);
  type_ = type_name(type_now_);
  auto keep = [](float& v, float fallback) {
    if (!(std::isfinite(v) && v >= 0)) v = fallback;
  };
  // The fallbacks repeat the initial values in body.h; change both together. Zero itself passes,
  // while -1 or NaN is replaced.
  keep(mass_, 0);
  keep(linear_damping_, 0);
  keep(angular_damping_, 0.05f);
  if (!std::isfinite(gravity_scale_)) gravity_scale_ = 1;
}

void Body::on_activate() {
  if (physics()) physics()->update_body(*this, enabled());
}

void Body::on_deactivate() {
  if (physics()) physics()->update_body(*this, false);
}

void Body::on_enable_changed(bool on) {
  // Enabling on an inactive object passes false; on_activate() then brings the body in later.
  if (physics()) physics()->update_body(*this, on && object().active());
}

void Body::on_remove() {
  leave_physics();
}

void Body::forget_physics() {
  // Only the pointers are dropped, nothing is destroyed. From here the getters answer from the
  // fields again.
  b2_ = nullptr;
  colliders_.clear();
}

void Body::set_body_type(BodyType type) {
  if (type == type_now_) return;
  // Both forms of the type are set before retype_body(), which is handed only the body and must
  // find the new type there.
  type_now_ = type;
  type_ = type_name(type);
  if (physics()) physics()->retype_body(*this);
}

void Body::set_kinematic(bool on) {
  // Turning it off makes a static body dynamic too, not just a kinematic one.
  set_body_type(on ? BodyType::Kinematic : BodyType::Dynamic);
}

Vec2 Body::velocity() const {
  if (!b2_) return velocity_;
  b2Vec2 v = b2_->GetLinearVelocity();
  return {v.x, v.y};
}

void Body::set_velocity(Vec2 v) {
  velocity_ = v;
  if (b2_) b2_->SetLinearVelocity({v.x, v.y});
}

float Body::angular_velocity() const {
  // Box2D works in radians per second, the field in degrees: a half turn per second is about 3.14
  // there and 180 here.
  return b2_ ? b2_->GetAngularVelocity() / kDegToRad : angular_velocity_;
}

void Body::set_angular_velocity(float degrees_per_second) {
  angular_velocity_ = degrees_per_second;
  if (b2_) b2_->SetAngularVelocity(degrees_per_second * kDegToRad);
}

void Body::add_force(Vec2 force) {
  // The flag true wakes a sleeping body, which would otherwise ignore the force. Without an
  // enabled Box2D body the forces are summed: (1, 0) and then (2, 0) leave (3, 0) pending.
  if (b2_ && b2_->IsEnabled())
    b2_->ApplyForceToCenter({force.x, force.y}, true);
  else
    pending_force_ = pending_force_ + force;
}

void Body::set_gravity_scale(float scale) {
  gravity_scale_ = scale;
  if (b2_) b2_->SetGravityScale(scale);
}

void Body::set_fixed_rotation(bool on) {
  fixed_rotation_ = on;
  if (b2_) b2_->SetFixedRotation(on);
}

float Body::mass() const {
  if (b2_) return b2_->GetMass();
  // Before the Box2D body exists the colliders' density is not counted, so an unset mass reads 0.
  return mass_ > 0 ? mass_ : 0;
}

}  // namespace engine
