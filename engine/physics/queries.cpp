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
  CircleQuery(Vec2 center, float radius, LayerMask mask, bool triggers, bool stop_at_first)
      : mask_(mask), triggers_(triggers), stop_at_first_(stop_at_first) {
    circle_.m_p = {center.x, center.y};
    circle_.m_radius = std::max(radius, 0.0f);
  }

  bool ReportFixture(b2Fixture* f) override {
    auto* c = reinterpret_cast<Collider*>(f->GetUserData().pointer);
    if (!c || !mask_.has(c->object().layer()) || (f->IsSensor() && !triggers_)) return true;
    if (found_ && found_->serial() <= c->serial()) return true;
    const b2Transform& xf = f->GetBody()->GetTransform();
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
  Collider* found_ = nullptr;
};

Collider* query(World& world, Vec2 center, float radius, LayerMask mask, bool any) {
  PhysicsWorld* pw = world.system<PhysicsWorld>();
  if (!pw || mask.bits == 0) return nullptr;
  CircleQuery q(center, radius, mask, pw->settings().queries_hit_triggers, any);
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
