#pragma once
// A rectangle on the screen, in pixels with y down: where the game view, an interface element
// or an on-screen control lies.

#include "engine/base/math.h"

namespace engine {

struct ScreenRect {
  float x = 0, y = 0, w = 0, h = 0;
  bool contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
};

}  // namespace engine
