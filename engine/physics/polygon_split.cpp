/*
 * Tests outlines for convexity and cuts outlines into triangles by clipping ears. The cutting
 * works on a counter-clockwise copy, because its corner and containment tests both read a positive
 * cross product as a left turn.
 */
#include "engine/physics/polygon_split.h"

#include <cmath>
#include <cstddef>

namespace engine {

static float cross(Vec2 o, Vec2 a, Vec2 b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

float twice_signed_area(const std::vector<Vec2>& p) {
  float s = 0;
  for (size_t i = 0, n = p.size(); i < n; ++i) {
    Vec2 a = p[i], b = p[(i + 1) % n];
    s += a.x * b.y - b.x * a.y;
  }
  return s;
}

bool is_convex(const std::vector<Vec2>& p) {
  size_t n = p.size();
  if (n < 3) return false;
  int sign = 0;
  for (size_t i = 0; i < n; ++i) {
    float c = cross(p[i], p[(i + 1) % n], p[(i + 2) % n]);
    // Nearly straight corners have no say, so extra points along a side do not spoil convexity. If
    // all corners are like that, sign stays 0 and the answer is no.
    if (std::fabs(c) < 1e-9f) continue;
    int s = c > 0 ? 1 : -1;
    if (sign != 0 && s != sign) return false;
    sign = s;
  }
  return sign != 0;
}

static bool inside_triangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  // Points on the border count as inside, so a corner whose triangle touches another vertex is not
  // cut.
  return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

bool triangulate(const std::vector<Vec2>& outline, std::vector<Vec2>& out) {
  std::vector<Vec2> p = outline;
  if (p.size() < 3) return false;
  if (twice_signed_area(p) < 0) std::vector<Vec2>(p.rbegin(), p.rend()).swap(p);
  // Each pass removes one corner: 5 points lose two ears, and the last 3 make the third triangle.
  while (p.size() > 3) {
    size_t n = p.size();
    bool cut = false;
    for (size_t i = 0; i < n && !cut; ++i) {
      Vec2 a = p[(i + n - 1) % n], b = p[i], c = p[(i + 1) % n];
      if (cross(a, b, c) <= 0) continue;  // a reflex corner is no ear
      bool empty = true;
      for (size_t j = 0; j < n && empty; ++j) {
        if (j == i || j == (i + 1) % n || j == (i + n - 1) % n) continue;
        if (inside_triangle(p[j], a, b, c)) empty = false;
      }
      if (!empty) continue;
      out.insert(out.end(), {a, b, c});
      p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
      cut = true;
    }
    if (!cut) return false;
  }
  out.insert(out.end(), p.begin(), p.end());
  return true;
}

}  // namespace engine
