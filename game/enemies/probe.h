#pragma once
// The circle probe that walkers and bosses feel their way with.

#include "engine/base/math.h"
#include "engine/object/handle.h"

namespace engine {
class Object;
class World;
}  // namespace engine

// Does any collider on the mask's layers overlap the circle of radius (units) around the point's
// world position (z ignored)? False when the point is not set or was removed.
bool probe_touches(engine::World& world, const engine::ObjectRef& point, float radius,
                   engine::LayerMask mask);

// A probe point as a walker feels with it every step. The templates place the points as bare
// children of the walker (no components, no children of their own) that nothing moves: such a
// point is read once and kept as an offset on its owner, so that a step reads no other object.
// Any other point is followed through its reference, as probe_touches does.
class ProbePoint {
 public:
  // Takes the point as it stands now against owner.
  void take(const engine::ObjectRef& point, const engine::Object& owner);
  // The probe of probe_touches at the point taken, with owner where it stands now.
  bool touches(engine::World& world, const engine::Object& owner, const engine::ObjectRef& point,
               float radius, engine::LayerMask mask) const;

 private:
  bool on_owner_ = false;  // offset_ is the point's place on its owner
  engine::Vec3 offset_;
};
