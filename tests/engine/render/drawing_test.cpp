// What drawing gives on the screen: art that is copied instead of blended must look the same as
// blended art would, so opaque art shown part transparent still lets the background through.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/render/offscreen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/on_screen_controls.h"
#include "support/test_world.h"

namespace {

constexpr int kW = 64, kH = 36;

// The frame of a scene with an opaque sprite over the whole view, shown at the given opacity
// over a black background.
engine::Art frame_with(float opacity) {
  test::TestWorld t;
  t.load(R"({"objects": [
    {"name": "cam", "components": [{"class": "Camera", "size": 5, "background": [0, 0, 0, 1]}]},
    {"name": "sky", "components": [{"class": "SpriteRenderer", "sprite": "map/space",
                                     "size": [40, 20], "color": [1, 1, 1, )" +
         std::to_string(opacity) + "]}]}]}");
  engine::on_screen_controls(t.world())->touch().set_settings({false});
  t.step();
  engine::OffscreenCanvas canvas(t.world(), kW, kH);
  canvas.draw();
  return canvas.pixels();
}

TEST(Drawing, OpaqueArtShownHalfTransparentBlendsWithTheBackground) {
  const engine::Art full = frame_with(1);
  const engine::Art half = frame_with(0.5f);
  int lit = 0;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x)
      for (int ch = 0; ch < 3; ++ch) {
        const int f = full.pixel(x, y)[ch], h = half.pixel(x, y)[ch];
        lit += f > 8;
        ASSERT_LE(std::abs(2 * h - f), 2) << "at " << x << ", " << y;
      }
  EXPECT_GT(lit, kW * kH / 2) << "the sprite covers the view";
}

}  // namespace
