#pragma once
// A physics body. Dynamic bodies move under gravity, forces and contacts; kinematic ones move by
// their velocity alone and push dynamic ones; static ones stay where scripts put them. The
// colliders on the body's object and on its descendants (down to the next body) belong to it.
// After each physics step the body's position and angle are written to its object; a script
// that moves the object (or its parent) moves the body before the next step.

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/object/registry.h"
#include "engine/physics/physics_component.h"

class b2Body;

namespace engine {

class Collider;

enum class BodyType { Dynamic, Kinematic, Static };

class Body : public PhysicsComponent {
 public:
  static void describe(ClassBuilder<Body>& c);

  BodyType body_type() const { return type_now_; }
  // Contacts of the body go on touching; a static body stops.
  void set_body_type(BodyType type);
  bool is_kinematic() const { return type_now_ == BodyType::Kinematic; }
  // On: kinematic; off: dynamic. The velocity is kept.
  void set_kinematic(bool on);

  // Units per second.
  Vec2 velocity() const;
  void set_velocity(Vec2 v);
  // Degrees per second, counter-clockwise positive.
  float angular_velocity() const;
  void set_angular_velocity(float degrees_per_second);
  // A force (mass x units/s²) that acts during the next physics step only; several add up.
  void add_force(Vec2 force);

  float gravity_scale() const { return gravity_scale_; }
  void set_gravity_scale(float scale);
  bool fixed_rotation() const { return fixed_rotation_; }
  void set_fixed_rotation(bool on);
  // The mass in use: the `mass` value when > 0, else what the colliders' density gives.
  float mass() const;

  // Colliders that belong to the body now (valid until the next change of colliders).
  const std::vector<Collider*>& colliders() const { return colliders_; }

  void check_fields(FieldCheck& check) const override;
  void on_create() override;
  void on_activate() override;
  void on_deactivate() override;
  void on_enable_changed(bool enabled) override;
  void on_remove() override;

 private:
  friend class PhysicsWorld;
  void forget_physics() override;

  // First, in the component's first line: what reading and setting the velocity touch, which
  // scripts do every frame.
  b2Body* b2_ = nullptr;  // state kept by the physics system
  Vec2 velocity_;         // data: units per second

  // --- data ---
  std::string type_ = "dynamic";  // "dynamic", "kinematic" or "static"
  float mass_ = 0;                // > 0 overrides the mass that the colliders' density gives
  float gravity_scale_ = 1;
  float linear_damping_ = 0;
  float angular_damping_ = 0.05f;
  bool fixed_rotation_ = false;
  float angular_velocity_ = 0;  // degrees per second

  // --- state kept by the physics system ---
  BodyType type_now_ = BodyType::Dynamic;
  uint32_t slot_ = 0;
  std::vector<Collider*> colliders_;
  Vec2 pending_force_;  // added before the Box2D body exists
};

}  // namespace engine
