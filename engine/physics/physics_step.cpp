// The physics step: transforms in, one Box2D step, transforms out, contact events.

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/base/prefetch.h"
#include "engine/object/object.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/world.h"

namespace engine {

static constexpr int32 kVelocityIterations = 8;
static constexpr int32 kPositionIterations = 3;

void PhysicsWorld::physics_step(World& world, float dt) {
  sync_in(world.layer_changes());
  layers_seen_ = world.layer_changes();
  b2_->Step(dt, kVelocityIterations, kPositionIterations);
  write_back();
  if (world.contact_listeners_version() != listeners_version_) {
    listeners_version_ = world.contact_listeners_version();
    contacts_->listeners_changed();
  }
  contacts_->deliver_step();
}

// Copies the shared matrix when its version has moved and returns a mask of the layers whose row
// really differs. Switching off 3 and 11 changes both rows and returns 0x808; a version raised
// without a real change returns 0.
uint32_t PhysicsWorld::refresh_rows() {
  const PhysicsLayers& layers = physics_layers();
  if (layers.version() == rows_version_) return 0;
  rows_version_ = layers.version();
  uint32_t changed = 0;
  for (int a = 0; a < 32; ++a) {
    uint32_t row = 0;
    for (int b = 0; b < 32; ++b)
      if (layers.contacts(a, b)) row |= 1u << b;
    if (row != rows_[static_cast<size_t>(a)]) changed |= 1u << a;
    rows_[static_cast<size_t>(a)] = row;
  }
  return changed;
}

void PhysicsWorld::teleport_to_object(BodySlot& s) {
  Pose2 w = world_pose(*s.object);
  s.b2->SetTransform({w.x, w.y}, w.angle);
  s.pose = w;
  s.stamp = transform_stamp(*s.object);
  s.has_parent = s.object->parent() != nullptr;
  ++s.moved;  // it may have moved, turned or been scaled while it stood outside the steps
}

static bool same_pose(const Pose2& a, const Pose2& b, float tolerance) {
  return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance &&
         std::fabs(angle_difference(a.angle, b.angle)) <= tolerance;
}

void PhysicsWorld::sync_in(uint64_t layer_changes) {
  uint32_t changed_rows = refresh_rows();
  children_.clear();
  for (uint32_t i = 0; i < bodies_.size(); ++i) {
    if (i + kPrefetchAheadQuick < bodies_.size()) prefetch(bodies_[i + kPrefetchAheadQuick].object);
    BodySlot& s = bodies_[i];
    uint64_t stamp = transform_stamp(*s.object);
    if (stamp != s.stamp) {
      s.stamp = stamp;
      ++s.moved;
      s.has_parent = s.object->parent() != nullptr;
      Pose2 w = world_pose(*s.object);
      if (!same_pose(w, s.pose, 0)) {
        // Moved by a script or carried by a parent a script moved: teleport, keeping the
        // velocity.
        s.b2->SetTransform({w.x, w.y}, w.angle);
        s.pose = w;
        if (s.b2->GetType() == b2_staticBody)
          wake_around(s.b2);
        else
          s.b2->SetAwake(true);
      }
    }
    if (s.has_parent) children_.push_back(i);
  }
  // No object took another layer and the matrix is the same: every filter still holds.
  const bool layers_changed = layer_changes != layers_seen_ || changed_rows != 0;
  for (size_t i = 0; i < colliders_.size(); ++i) {
    // Ahead of the walk: the objects the stamps read; for a collider whose body was moved from
    // outside (a walker that turned), about to be placed again, its component and its body's,
    // and once those are there its fixtures.
    if (i + kPrefetchAheadQuick < colliders_.size()) {
      const ColliderSlot& far = colliders_[i + kPrefetchAheadQuick];
      prefetch(far.object);
      if (far.body != kNoBody && bodies_[far.body].moved != far.body_moved) {
        prefetch(far.collider, 5);
        prefetch(bodies_[far.body].body, 4);
      }
    }
    if (i + kPrefetchAheadQuick / 2 < colliders_.size()) {
      const ColliderSlot& near = colliders_[i + kPrefetchAheadQuick / 2];
      if (near.body != kNoBody && bodies_[near.body].moved != near.body_moved)
        prefetch(near.collider->fixtures_.data());
    }
    ColliderSlot& s = colliders_[i];
    Collider& c = *s.collider;
    if (layers_changed) {
      int layer = s.object->layer();
      if (layer != s.layer || ((changed_rows >> s.layer) & 1u)) {
        s.layer = layer;
        c.layer_ = layer;
        for (b2Fixture* f : c.fixtures_) {
          b2Filter filter = f->GetFilterData();
          filter.groupIndex = static_cast<int16>(layer);
          f->SetFilterData(filter);  // which also asks Box2D to filter its contacts again
        }
      }
    }
    // A collider of a body moves with it: only a move against the body, or a move of the
    // body from outside the step (a script, a parent, a new scale), places its shapes again.
    bool against_body = true;
    if (s.body != kNoBody) {
      const BodySlot& b = bodies_[s.body];
      against_body = transform_stamp_below(*s.object, *b.object) != s.stamp;
      if (!against_body && b.moved == s.body_moved) continue;
    } else if (transform_stamp(*s.object) == s.stamp) {
      continue;
    }
    sync_collider(c, against_body);
    track_owner(c);
  }
}

void PhysicsWorld::track_owner(Collider& c) {
  ColliderSlot& s = colliders_[c.slot_];
  if (!c.owner_) {
    s.body = kNoBody;
    s.stamp = transform_stamp(*s.object);
    return;
  }
  const BodySlot& b = bodies_[c.owner_->slot_];
  s.body = c.owner_->slot_;
  s.body_moved = b.moved;
  s.stamp = transform_stamp_below(*s.object, *b.object);
}

void PhysicsWorld::sync_collider(Collider& c, bool against_body) {
  Object& o = c.object();
  if (c.owner_ && &c.owner_->object() == &o) {
    // On its body's own object (the usual case, met every step the body moves): it stays
    // with that body wherever the object goes, and only a new scale changes its shapes.
    Vec3 s = o.world_scale();
    if (Affine2{s.x, 0, 0, s.y, 0, 0} == c.frame_) return;
    destroy_fixtures(c);
    build_fixtures(c);
    apply_mass(*c.owner_);
    return;
  }
  // Only a move against the body can bring another body nearer: a new parent is a move of
  // the object that takes it.
  if (against_body) {
    uint64_t chain = parent_chain_id(o);
    if (chain != c.chain_) {
      c.chain_ = chain;
      Body* owner = find_owner(c);
      if (owner != c.owner_) {
        rehome(c, owner);
        return;
      }
    }
  }
  Affine2 frame = shape_frame(o, c.owner_ ? c.owner_->object() : o);
  if (!(frame == c.frame_)) {  // scaled, mirrored, or moved against its body: new shapes
    destroy_fixtures(c);
    build_fixtures(c);
    if (c.owner_) apply_mass(*c.owner_);
    return;
  }
  if (!c.own_host_) return;
  Pose2 w = world_pose(o);
  if (w.x == c.host_pose_.x && w.y == c.host_pose_.y &&
      std::fabs(angle_difference(w.angle, c.host_pose_.angle)) < 1e-6f)
    return;
  c.host_->SetTransform({w.x, w.y}, w.angle);
  c.host_pose_ = w;
  wake_around(c.host_);
}

static bool moves(const b2Body* b) {
  return b->GetType() != b2_staticBody && b->IsEnabled();
}

void PhysicsWorld::write_back() {
  if (!children_.empty()) write_back_children_first();
  for (size_t i = 0; i < bodies_.size(); ++i) {
    if (i + kPrefetchAheadQuick < bodies_.size()) {
      prefetch(bodies_[i + kPrefetchAheadQuick].b2, 2);
      prefetch(bodies_[i + kPrefetchAheadQuick].object);
    }
    BodySlot& s = bodies_[i];
    b2Body* b = s.b2;
    if (s.has_parent || !b->IsAwake() || !moves(b)) continue;
    const b2Vec2& p = b->GetPosition();
    float a = b->GetAngle();
    if (p.x == s.pose.x && p.y == s.pose.y && a == s.pose.angle) continue;
    Object& o = *s.object;
    if (p.x != s.pose.x || p.y != s.pose.y) o.set_local_position({p.x, p.y, o.local_position().z});
    if (a != s.pose.angle) o.set_local_rotation(quat_about_z_rad(a));
    s.pose = {p.x, p.y, a};
    s.stamp = transform_stamp(o);
  }
  if (!children_.empty()) carry_children();
}

static int depth_of(const Object& o) {
  int d = 0;
  for (const Object* p = o.parent(); p; p = p->parent()) ++d;
  return d;
}

void PhysicsWorld::write_back_children_first() {
  // Deepest first, each against its parent's pose from before the step: when the parents are
  // written afterwards, they carry their children along (a character riding a platform).
  std::sort(children_.begin(), children_.end(), [this](uint32_t x, uint32_t y) {
    return depth_of(*bodies_[x].object) > depth_of(*bodies_[y].object);
  });
  for (uint32_t i : children_) {
    BodySlot& s = bodies_[i];
    if (!moves(s.b2)) continue;
    const b2Vec2& p = s.b2->GetPosition();
    Object& o = *s.object;
    // Say a platform at x 10 steps to 11 and its rider at 12 steps to 12.5, unscaled and
    // unrotated. Written against the old platform, the rider gets the offset 2.5, and the
    // platform's write then takes it to 13.5.
    o.set_position({p.x, p.y, o.position().z});
    o.set_rotation(quat_about_z_rad(s.b2->GetAngle()));
  }
}

// Moves each child's body to where its object ended up, such as from 12.5 to 13.5 for that rider.
// Differences within 1e-6 are left alone, and the body's own pose is recorded.
void PhysicsWorld::carry_children() {
  for (uint32_t i : children_) {
    BodySlot& s = bodies_[i];
    Pose2 w = world_pose(*s.object);
    Pose2 now{s.b2->GetPosition().x, s.b2->GetPosition().y, s.b2->GetAngle()};
    if (!same_pose(w, now, 1e-6f))
      s.b2->SetTransform({w.x, w.y}, w.angle);
    else
      w = now;
    s.pose = w;
    s.stamp = transform_stamp(*s.object);
  }
}

// Call this once the host has its final transform and fixtures, since the boxes are computed from
// them. Boxes are tested, not exact shapes, so a body that is merely close may wake too.
void PhysicsWorld::wake_around(b2Body* host) {
  struct Waker : b2QueryCallback {
    bool ReportFixture(b2Fixture* f) override {
      if (f->GetBody()->GetType() != b2_staticBody) f->GetBody()->SetAwake(true);
      // Returning true keeps the query going to the next fixture.
      return true;
    }
  } waker;
  for (b2Fixture* f = host->GetFixtureList(); f; f = f->GetNext())
    for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i) {
      b2AABB box;
      f->GetShape()->ComputeAABB(&box, host->GetTransform(), i);
      b2_->QueryAABB(&waker, box);
    }
}

}  // namespace engine
