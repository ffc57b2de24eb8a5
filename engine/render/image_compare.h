#pragma once
// Comparing two images within a tolerance, so that a drawing test fails on a real change but
// not on a rounding difference. Parts of the image may be masked out (text, whose glyphs differ
// a little between font builds).

#include <vector>

#include "engine/render/screen_rect.h"
#include "engine/render/sprite_art.h"

namespace engine {

struct ImageDifference {
  bool same_size = false;
  double mean_abs = 0;       // mean absolute difference per channel, 0 to 255, masks excluded
  int differing_pixels = 0;  // pixels where some channel differs by more than the threshold
  int max_delta = 0;         // largest difference of any channel
};

// threshold: per-channel difference up to which a pixel still counts as the same.
ImageDifference compare_images(const Art& a, const Art& b, int threshold,
                               const std::vector<ScreenRect>& masks = {});

}  // namespace engine
