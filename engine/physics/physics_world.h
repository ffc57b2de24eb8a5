#pragma once
// The world's physics system (one per World, installed by install_physics). Each physics step:
// objects that scripts (or their parents) moved push their transforms into Box2D, Box2D steps,
// the positions of moving bodies go back to their objects, and the step's contact events are
// delivered. Bodies, colliders and hinges tell it when they appear, change and go.
//
// The components call the "for the components" part; scripts use Body, the colliders and
// queries.h instead.

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/physics/physics_settings.h"
#include "engine/physics/transform_math.h"
#include "engine/scene/system.h"

class b2World;
class b2Body;

namespace engine {

class Body;
class Collider;
class ContactBook;
class HingeJoint;
class Object;
class PhysicsComponent;

class PhysicsWorld : public System {
 public:
  explicit PhysicsWorld(const PhysicsSettings& settings);
  ~PhysicsWorld() override;

  void physics_step(World& world, float dt) override;
  void scene_unloading(World& world) override;

  const PhysicsSettings& settings() const { return settings_; }
  // The world's layer_changes when the fixtures last took their objects' layers: while it is
  // unchanged, a fixture's filter group is its object's layer.
  uint64_t layers_seen() const { return layers_seen_; }
  // The Box2D world; valid until the scene unloads.
  b2World& box2d() { return *b2_; }

  // --- for the components ---
  void join(PhysicsComponent& c);
  void leave(PhysicsComponent& c);
  // live: the body should simulate (object active, component enabled).
  void update_body(Body& b, bool live);
  void retype_body(Body& b);
  void apply_mass(Body& b);
  // live: the collider should touch (object active, component enabled).
  void update_collider(Collider& c, bool live);
  // Its shape fields changed.
  void refresh_collider(Collider& c);
  void update_joint(HingeJoint& j, bool live);

 private:
  struct BodySlot {
    Body* body;
    b2Body* b2;
    Object* object;
    uint64_t stamp;
    Pose2 pose;  // last written to the object or pushed to Box2D (Box2D's own angle)
    bool has_parent;
    // Counts the times something other than the step itself moved, turned or scaled the object
    // (or a parent): the step's own writes leave its colliders where they are on it.
    uint32_t moved = 0;
  };
  static constexpr uint32_t kNoBody = ~0u;
  struct ColliderSlot {
    Collider* collider;
    Object* object;
    // Without a body: transform_stamp of the object. With one: the versions of the objects
    // from the collider's up to the body's (none when they are the same object).
    uint64_t stamp;
    int layer;
    uint32_t body = kNoBody;  // its owner's place in bodies_
    uint32_t body_moved = 0;  // the owner's `moved` when the shapes were last placed
  };

  void make_box2d_world();
  b2Body* ensure_body(Body& b);
  void destroy_body(Body& b);
  void adopt_colliders(Body& b);
  Body* body_on(const Object& o) const;
  Body* find_owner(const Collider& c) const;
  void attach(Collider& c);
  void detach(Collider& c);
  void build_fixtures(Collider& c);
  void destroy_fixtures(Collider& c);
  void rehome(Collider& c, Body* owner);
  void destroy_joint(HingeJoint& j);

  uint32_t refresh_rows();
  // layer_changes: the world's count of objects that changed layer.
  void sync_in(uint64_t layer_changes);
  // against_body: it may have moved against its body (or has none), not only with it.
  void sync_collider(Collider& c, bool against_body);
  // Notes where the collider now stands against its owner, after it was attached, moved to
  // another body or synced.
  void track_owner(Collider& c);
  void teleport_to_object(BodySlot& s);
  void write_back();
  void write_back_children_first();
  void carry_children();
  void wake_around(b2Body* host);

  PhysicsSettings settings_;
  std::array<uint32_t, 32> rows_{};
  uint64_t rows_version_ = 0;
  uint64_t listeners_version_ = 0;
  uint64_t layers_seen_ = 0;  // the world's contact_listeners_version last seen
  std::unique_ptr<ContactBook> contacts_;
  std::unique_ptr<b2World> b2_;
  b2Body* ground_ = nullptr;  // fixed end of hinges
  uint32_t next_serial_ = 0;
  std::vector<PhysicsComponent*> members_;
  // The bodies joined on each object that has any: a collider finds its owner by walking up its
  // parents, never by searching their components (a ground of many boxes would make that
  // quadratic). first is the only one when count is 1.
  struct BodiesOn {
    Body* first = nullptr;
    uint32_t count = 0;
  };
  std::unordered_map<const Object*, BodiesOn> bodies_on_;
  std::vector<BodySlot> bodies_;
  std::vector<ColliderSlot> colliders_;
  std::vector<HingeJoint*> joints_;
  std::vector<uint32_t> children_;  // this step's bodies of objects with a parent
};

}  // namespace engine
