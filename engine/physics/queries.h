#pragma once
// Questions about the physics world between steps. They see colliders where the last physics
// step (or a later creation) put them, on layers of the mask, of active objects and enabled
// colliders only; trigger zones count unless the settings say otherwise.

#include <optional>

#include "engine/base/math.h"

namespace engine {

class Collider;
class World;

// Does any collider overlap the circle (world units)?
bool overlap_circle(World& world, Vec2 center, float radius, LayerMask mask);
// The overlapping collider made first, or nullptr; valid until the collider is removed.
Collider* first_overlap_circle(World& world, Vec2 center, float radius, LayerMask mask);
// The lowest y (world units) of any solid collider that cannot move (no body, or a static
// one), on any layer; nothing when the world has none. Trigger zones do not count.
std::optional<float> lowest_fixed_point(World& world);

}  // namespace engine
