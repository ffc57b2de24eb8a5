/*
 * Tests a circle around a probe point, placing it either through its reference or, once take has
 * found a bare child, from the offset kept on the owner.
 */
#include "game/enemies/probe.h"

#include "engine/object/object.h"
#include "engine/physics/queries.h"

bool probe_touches(engine::World& world, const engine::ObjectRef& point, float radius,
                   engine::LayerMask mask) {
  engine::Object* p = point.get();
  return p && engine::overlap_circle(world, p->position().xy(), radius, mask);
}

void ProbePoint::take(const engine::ObjectRef& point, const engine::Object& owner) {
  const engine::Object* p = point.get();
  // A null point fails here too, and touches then answers false through probe_touches.
  on_owner_ = p && p->parent() == &owner && p->components().empty() && p->children().empty();
  // Local, so it follows the owner's mirroring: on an unrotated owner, offset x -0.5 under scale x
  // -1 lands 0.5 to the right.
  if (on_owner_) offset_ = p->local_position();
}

bool ProbePoint::touches(engine::World& world, const engine::Object& owner,
                         const engine::ObjectRef& point, float radius,
                         engine::LayerMask mask) const {
  // Where the child would be: its place on the owner through the owner's transform.
  if (on_owner_) return engine::overlap_circle(world, owner.to_world(offset_).xy(), radius, mask);
  return probe_touches(world, point, radius, mask);
}
