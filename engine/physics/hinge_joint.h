#pragma once
// A hinge: the body on the same object swings about a fixed point of the world, the point
// `anchor` (local units of the object) marks when the hinge is made.
//
// The Body it turns is looked for when the hinge becomes active; a hinge without one is
// logged and does nothing.

#include "engine/base/math.h"
#include "engine/object/registry.h"
#include "engine/physics/physics_component.h"

class b2Joint;

namespace engine {

class Body;

class HingeJoint : public PhysicsComponent {
 public:
  static void describe(ClassBuilder<HingeJoint>& c);

  // Degrees turned since the hinge was made; 0 while there is none.
  float joint_angle() const;
  // Degrees per second; takes effect when the motor is on.
  void set_motor_speed(float degrees_per_second);
  bool active_hinge() const { return joint_ != nullptr; }

  void check_fields(FieldCheck& check) const override;
  void on_create() override;
  void on_activate() override;
  void on_deactivate() override;
  void on_enable_changed(bool enabled) override;
  void on_remove() override;

 private:
  friend class PhysicsWorld;
  void forget_physics() override;

  Vec2 anchor_;
  bool use_motor_ = false;
  float motor_speed_ = 0;  // degrees per second
  float max_motor_torque_ = 0;
  bool use_limits_ = false;
  // Degrees, relative to the angle at which the hinge was made.
  float lower_angle_ = 0;
  float upper_angle_ = 0;

  bool valid_ = true;
  b2Joint* joint_ = nullptr;
  Body* body_ = nullptr;
};

}  // namespace engine
