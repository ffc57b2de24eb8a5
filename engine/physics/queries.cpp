/*
 * Answers overlap questions by having Box2D report the fixtures whose boxes may meet the circle's
 * box, then testing the exact shapes in a callback that filters and remembers the hit. The
 * lowest-point question walks the body list instead. Without a PhysicsWorld, the answers are no
 * hit and no value.
 */
#include "engine/physics/queries.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/object/object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

class CircleQuery : public b2QueryCallback {
 public:
  // fixture_layers: every fixture's filter group holds its object's layer now.
  CircleQuery(Vec2 center, float radius, LayerMask mask, bool triggers, bool stop_at_first,
              bool fixture_layers)
      : mask_(mask),
        triggers_(triggers),
        stop_at_first_(stop_at_first),
        fixture_layers_(fixture_layers) {
    circle_.m_p = {center.x, center.y};
    // A negative radius becomes 0, which also keeps the box's lower corner from passing its upper
    // one.
    circle_.m_radius = std::max(radius, 0.0f);
  }

  bool ReportFixture(b2Fixture* f) override {
    auto* c = reinterpret_cast<Collider*>(f->GetUserData().pointer);
    // Returning true means carry on with the next fixture, not that this one matched.
    if (!c || (f->IsSensor() && !triggers_)) return true;
    // The fixture's copy of the layer spares a visit to the collider and its object, most of
    // all for the many fixtures a query meets and passes over.
    if (!mask_.has(fixture_layers_ ? f->GetFilterData().groupIndex : c->object().layer()))
      return true;
    // Fixtures arrive in no useful order, so the lowest serial wins: hits with serials 7, 3 and 5
    // leave 3. The equal case skips further fixtures of a collider already found, before the
    // costly shape test.
    if (found_ && found_->serial() <= c->serial()) return true;
    const b2Transform& xf = f->GetBody()->GetTransform();
    // The circle is already in world coordinates; only the fixture's shape needs its body's
    // transform.
    b2Transform identity;
    identity.SetIdentity();
    for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i)
      if (b2TestOverlap(&circle_, 0, f->GetShape(), i, identity, xf)) {
        found_ = c;
        return !stop_at_first_;  // a yes/no question stops at the first hit
      }
    return true;
  }

  b2AABB box() const {
    b2Vec2 r{circle_.m_radius, circle_.m_radius};
    return {circle_.m_p - r, circle_.m_p + r};
  }
  Collider* found() const { return found_; }

 private:
  b2CircleShape circle_;
  LayerMask mask_;
  bool triggers_;
  bool stop_at_first_;
  bool fixture_layers_;
  Collider* found_ = nullptr;
};

// With any set, the first hit ends the search and may be whichever collider came up first; without
// it, all candidates are seen so that the lowest serial can be chosen.
Collider* query(World& world, Vec2 center, float radius, LayerMask mask, bool any) {
  PhysicsWorld* pw = world.system<PhysicsWorld>();
  if (!pw || mask.bits == 0) return nullptr;
  // When layers have changed since the fixtures last took them, the copies may be stale, so the
  // callback asks each object instead.
  CircleQuery q(center, radius, mask, pw->settings().queries_hit_triggers, any,
                world.layer_changes() == pw->layers_seen());
  pw->box2d().QueryAABB(&q, q.box());
  return q.found();
}

}  // namespace

bool overlap_circle(World& world, Vec2 center, float radius, LayerMask mask) {
  return query(world, center, radius, mask, true) != nullptr;
}

Collider* first_overlap_circle(World& world, Vec2 center, float radius, LayerMask mask) {
  return query(world, center, radius, mask, false);
}

std::optional<float> lowest_fixed_point(World& world) {
  PhysicsWorld* pw = world.system<PhysicsWorld>();
  if (!pw) return std::nullopt;
  std::optional<float> lowest;
  for (const b2Body* b = pw->box2d().GetBodyList(); b; b = b->GetNext()) {
    if (b->GetType() != b2_staticBody || !b->IsEnabled()) continue;
    for (const b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
      if (f->IsSensor()) continue;
      // A shape can have several children, each with a box of its own, so all of them are
      // measured.
      for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i) {
        b2AABB box;
        f->GetShape()->ComputeAABB(&box, b->GetTransform(), i);
        if (!lowest || box.lowerBound.y < *lowest) lowest = box.lowerBound.y;
      }
    }
  }
  return lowest;
}

}  // namespace engine
