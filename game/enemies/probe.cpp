/*
 * Answers a yes-or-no question for its callers, skipping the physics query when the point is gone.
 */
#include "game/enemies/probe.h"

#include "engine/object/object.h"
#include "engine/physics/queries.h"

bool probe_touches(engine::World& world, const engine::ObjectRef& point, float radius,
                   engine::LayerMask mask) {
  engine::Object* p = point.get();
  return p && engine::overlap_circle(world, p->position().xy(), radius, mask);
}
