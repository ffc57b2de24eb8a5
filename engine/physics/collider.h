#pragma once
// A collider: the shape of an object for contacts, trigger zones and queries. It belongs to the
// nearest body on its object or an ancestor; without one it is part of the static world (and
// still moves when a script moves its object). It lies on its object's physics layer and takes
// the object's world scale (a negative x mirrors it). Disabling it, or deactivating or removing
// its object, ends its contacts with end / exit events.

#include <cstdint>
#include <vector>

#include "engine/base/math.h"
#include "engine/object/registry.h"
#include "engine/physics/physics_component.h"
#include "engine/physics/transform_math.h"

class b2Body;
class b2Fixture;

namespace engine {

class Body;

// Box2D cannot hold coordinates this far out (units, world or local).
constexpr float kMaxShapeExtent = 1e6f;

// Receives a collider's shapes in its object's local coordinates, before the object's scale.
class ShapeSink {
 public:
  virtual ~ShapeSink() = default;
  // A convex polygon of 3 to 8 points, any winding.
  virtual void polygon(const Vec2* points, int count) = 0;
  virtual void circle(Vec2 center, float radius) = 0;
  // A segment that collides on both sides.
  virtual void edge(Vec2 a, Vec2 b) = 0;
};

class Collider : public PhysicsComponent {
 public:
  bool is_trigger() const { return is_trigger_; }
  Vec2 offset() const { return offset_; }
  // The body it belongs to; nullptr: the static world. Valid until the next change of bodies.
  Body* body() const { return owner_; }
  // True while it takes part in contacts and queries.
  bool in_physics() const { return attached_; }
  // Order of creation in this scene (contact events of one step follow it).
  uint32_t serial() const { return serial_; }
  // Rebuilds the shape after its fields were changed at run time; contacts go on.
  void refresh();

  // Puts the shapes, offset included, into the sink.
  virtual void build_shapes(ShapeSink& sink) const = 0;

  // The fields every collider has, then the shape's own.
  void check_fields(FieldCheck& check) const override;
  void on_create() override;
  void on_activate() override;
  void on_deactivate() override;
  void on_enable_changed(bool enabled) override;
  void on_remove() override;

 protected:
  template <class T>
  static void describe_collider(ClassBuilder<T>& c) {
    c.template field<Vec2>("offset", &Collider::offset_);
    c.template field<bool>("isTrigger", &Collider::is_trigger_);
    c.template field<float>("density", &Collider::density_);
    c.template field<float>("friction", &Collider::friction_);
    c.template field<float>("bounciness", &Collider::bounciness_);
  }
  // Notes what is wrong with the shape's own fields.
  virtual void check_shape(FieldCheck&) const {}
  // Works out what the shape needs from fields that passed the checks (at creation and at
  // refresh()).
  virtual void prepare_shape() {}
  // Notes field unless every coordinate is a finite number within kMaxShapeExtent; false then.
  static bool check_within_reach(FieldCheck& check, const char* field,
                                 const std::vector<Vec2>& points);

  Vec2 offset_;  // local units
  bool is_trigger_ = false;
  float density_ = 1;  // mass per square unit
  float friction_ = 0.4f;
  float bounciness_ = 0;  // 0: none, 1: fully elastic

 private:
  friend class PhysicsWorld;
  friend class ContactBook;
  friend class FixtureBuilder;
  void forget_physics() override;
  // Checks the fields (logging faults: a collider with any has no shape) and prepares the shape.
  void read_shape();

  // --- state kept by the physics system ---
  uint32_t serial_ = 0;
  int layer_ = 0;  // the layer its fixtures were filtered with
  bool shape_ok_ = true;
  bool attached_ = false;  // has fixtures (or an empty shape) in the Box2D world
  bool own_host_ = false;  // host_ is its own static Box2D body
  Body* owner_ = nullptr;
  b2Body* host_ = nullptr;
  std::vector<b2Fixture*> fixtures_;
  uint32_t slot_ = 0;
  uint32_t touching_ = 0;  // contact pairs that name it
  uint64_t chain_ = 0;     // parent_chain_id when the owner was found
  Affine2 frame_;          // shape_frame the fixtures were built with
  Pose2 host_pose_;        // world pose of an own static host
};

}  // namespace engine
