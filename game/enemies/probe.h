#pragma once
// The circle probe that walkers and bosses feel their way with.

#include "engine/base/math.h"
#include "engine/object/handle.h"

namespace engine {
class World;
}

// Does any collider on the mask's layers overlap the circle of radius (units) around the point's
// world position (z ignored)? False when the point is not set or was removed.
bool probe_touches(engine::World& world, const engine::ObjectRef& point, float radius,
                   engine::LayerMask mask);
