#pragma once
// Internal: turning a polygon outline into convex pieces that Box2D accepts.

#include <vector>

#include "engine/base/math.h"

namespace engine {

// Twice the signed area (positive: counter-clockwise).
float twice_signed_area(const std::vector<Vec2>& outline);
bool is_convex(const std::vector<Vec2>& outline);
// Cuts a simple outline (either winding) into triangles, three points each, appended to out.
// Returns false when the outline is not simple (no ear can be cut).
bool triangulate(const std::vector<Vec2>& outline, std::vector<Vec2>& out);

}  // namespace engine
