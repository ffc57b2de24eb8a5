#include "engine/ui/touch_art.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace engine {

namespace {

constexpr int kSize = 128;

// White art whose alpha is coverage(x, y) (0 to 1), sampled 4 x 4 per pixel for smooth edges.
Art shape(const std::function<bool(float, float)>& in) {
  Art a;
  a.width = a.height = kSize;
  a.rgba.assign(kSize * kSize * 4, 255);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      int hits = 0;
      for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx) {
          // Centred coordinates from -1 to 1, y up.
          float px = ((x + (sx + 0.5f) / 4) / kSize) * 2 - 1;
          float py = 1 - ((y + (sy + 0.5f) / 4) / kSize) * 2;
          hits += in(px, py) ? 1 : 0;
        }
      a.pixel(x, y)[3] = static_cast<uint8_t>(hits * 255 / 16);
    }
  return a;
}

float dist(float x, float y) {
  return std::sqrt(x * x + y * y);
}

}  // namespace

std::vector<std::pair<std::string, Art>> make_touch_art() {
  std::vector<std::pair<std::string, Art>> out;
  out.emplace_back(kTouchDisc, shape([](float x, float y) { return dist(x, y) <= 1; }));
  out.emplace_back(kTouchRing, shape([](float x, float y) {
                     float d = dist(x, y);
                     return d <= 1 && d >= 0.86f;
                   }));
  // An upward chevron: jump.
  out.emplace_back(kTouchJump, shape([](float x, float y) {
                     float ax = std::fabs(x);
                     return y <= 0.45f - ax && y >= 0.05f - ax && ax <= 0.55f;
                   }));
  // A ring with a dot: the action button.
  out.emplace_back(kTouchAction, shape([](float x, float y) {
                     float d = dist(x, y);
                     return d <= 0.18f || (d <= 0.5f && d >= 0.38f);
                   }));
  // A ball with a short trail: throw.
  out.emplace_back(kTouchThrow, shape([](float x, float y) {
                     bool ball = dist(x - 0.15f, y - 0.15f) <= 0.3f;
                     bool trail = std::fabs(x + y + 0.25f) <= 0.07f && x < -0.05f && x > -0.55f;
                     return ball || trail;
                   }));
  for (auto& [name, art] : out) art.name = name;
  return out;
}

}  // namespace engine
