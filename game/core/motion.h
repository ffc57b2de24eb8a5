#pragma once
// Straight-line steps shared by the scripts that chase a point: platforms, flyers, the
// level-select cursor, the aimed shots and the last boss's shots.

#include <cmath>

#include "engine/base/math.h"

inline float length(engine::Vec2 v) {
  return std::sqrt(v.x * v.x + v.y * v.y);
}

inline float length(engine::Vec3 v) {
  return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

// The unit vector from one point to another (zero when they coincide).
inline engine::Vec2 unit_towards(engine::Vec2 from, engine::Vec2 to) {
  const engine::Vec2 d = to - from;
  const float n = length(d);
  return n > 0 ? engine::Vec2{d.x / n, d.y / n} : engine::Vec2{};
}

// A straight step from `from` towards `to` of at most `step` (world units), never past it.
template <class V>
V move_towards(V from, V to, float step) {
  const V gap = to - from;
  const float left = length(gap);
  if (left <= step || left == 0) return to;
  return from + gap * (step / left);
}
