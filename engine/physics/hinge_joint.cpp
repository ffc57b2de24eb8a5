/*
 * Keeps a hinge's data and passes the component's life-cycle events on to PhysicsWorld, which
 * makes and destroys the Box2D joint itself. Creation joins the physics system and checks the
 * fields, activation and enabling go through update_joint, and removal leaves the system. joint_
 * is null while no joint exists, so the accessors test it first. Angles and speeds are held in
 * degrees and converted to radians where they meet Box2D.
 */
#include "engine/physics/hinge_joint.h"

#include <box2d/box2d.h>

#include <cmath>

#include "engine/object/object.h"
#include "engine/physics/physics_world.h"

namespace engine {

void HingeJoint::describe(ClassBuilder<HingeJoint>& c) {
  c.field("anchor", &HingeJoint::anchor_);
  c.field("useMotor", &HingeJoint::use_motor_);
  c.field("motorSpeed", &HingeJoint::motor_speed_);
  c.field("maxMotorTorque", &HingeJoint::max_motor_torque_);
  c.field("useLimits", &HingeJoint::use_limits_);
  c.field("lowerAngle", &HingeJoint::lower_angle_);
  c.field("upperAngle", &HingeJoint::upper_angle_);
}

void HingeJoint::check_fields(FieldCheck& check) const {
  check_non_negative(check, "maxMotorTorque", max_motor_torque_);
  // Negating <= makes a NaN limit fail too. The order matters only with limits in use: 10 and -10
  // pass while useLimits is off.
  if (use_limits_ && !(lower_angle_ <= upper_angle_))
    check.error("lowerAngle", "lowerAngle " + number_text(lower_angle_) + " is above upperAngle " +
                                  number_text(upper_angle_));
  if (!std::isfinite(anchor_.x) || !std::isfinite(anchor_.y))
    check.error("anchor", "expected finite numbers");
}

void HingeJoint::on_create() {
  join_physics();
  // Values the loader would have refused (set by code): no hinge is made.
  valid_ = fields_ok();
}

void HingeJoint::on_activate() {
  if (physics()) physics()->update_joint(*this, enabled());
}

void HingeJoint::on_deactivate() {
  if (physics()) physics()->update_joint(*this, false);
}

// An enabled hinge on an inactive object gets no joint yet; on_activate makes it later.
void HingeJoint::on_enable_changed(bool on) {
  if (physics()) physics()->update_joint(*this, on && object().active());
}

void HingeJoint::on_remove() {
  leave_physics();
}

// Nothing is destroyed here, since the joint goes with the Box2D world that owns it.
void HingeJoint::forget_physics() {
  joint_ = nullptr;
  body_ = nullptr;
}

float HingeJoint::joint_angle() const {
  if (!joint_) return 0;
  return static_cast<b2RevoluteJoint*>(joint_)->GetJointAngle() / kDegToRad;
}

void HingeJoint::set_motor_speed(float degrees_per_second) {
  motor_speed_ = degrees_per_second;
  if (joint_) static_cast<b2RevoluteJoint*>(joint_)->SetMotorSpeed(degrees_per_second * kDegToRad);
}

}  // namespace engine
