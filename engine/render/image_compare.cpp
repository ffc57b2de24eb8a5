/*
 * Compares two images pixel by pixel and gathers the largest, the mean and the count of
 * differences in one pass.
 */
#include "engine/render/image_compare.h"

#include <algorithm>
#include <cstdlib>

namespace engine {

ImageDifference compare_images(const Art& a, const Art& b, int threshold,
                               const std::vector<ScreenRect>& masks) {
  ImageDifference d;
  d.same_size = a.width == b.width && a.height == b.height;
  // The other figures stay 0 here, so callers must look at same_size before using them.
  if (!d.same_size) return d;
  long long sum = 0, channels = 0;
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x) {
      Vec2 centre{x + 0.5f, y + 0.5f};
      if (std::any_of(masks.begin(), masks.end(),
                      [&](const ScreenRect& m) { return m.contains(centre); }))
        continue;
      const uint8_t* p = a.pixel(x, y);
      const uint8_t* q = b.pixel(x, y);
      int worst = 0;
      for (int c = 0; c < 4; ++c) {
        int delta = std::abs(int(p[c]) - int(q[c]));
        sum += delta;
        worst = std::max(worst, delta);
      }
      channels += 4;
      d.max_delta = std::max(d.max_delta, worst);
      // A pixel counts once, by its worst channel: deltas of 0, 3, 9 and 0 with a threshold of 8
      // add one.
      if (worst > threshold) ++d.differing_pixels;
    }
  // With every pixel masked there is nothing to divide by, and the mean is 0.
  d.mean_abs = channels ? double(sum) / double(channels) : 0;
  return d;
}

}  // namespace engine
