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

// White text on a grey view: with an outline, dark pixels ring the letters (and only near
// them); without one, nothing is darker than the view.
TEST(Drawing, AnOutlinedLabelHasADarkRimAroundItsLetters) {
  auto frame = [](const std::string& outline) {
    test::TestWorld t;
    t.load(R"({"objects": [
      {"name": "cam", "components": [{"class": "Camera", "background": [0.5, 0.5, 0.5, 1]}]},
      {"name": "text", "components": [{"class": "Label", "text": "HI", "fontSize": 200,
        "alignment": "center", "anchor": "stretch")" +
           outline + "}]}]}");
    t.step();
    engine::OffscreenCanvas canvas(t.world(), 320, 180);
    canvas.draw();
    return canvas.pixels();
  };
  auto dark = [](const engine::Art& a) {
    int n = 0;
    for (int y = 0; y < a.height; ++y)
      for (int x = 0; x < a.width; ++x) n += a.pixel(x, y)[0] < 90;
    return n;
  };
  EXPECT_EQ(dark(frame("")), 0);
  const engine::Art rimmed = frame(R"(, "outline": [0, 0, 0, 1])");
  EXPECT_GT(dark(rimmed), 200);
  EXPECT_NEAR(rimmed.pixel(2, 2)[0], 128, 2) << "far from the letters the view shows";
}

}  // namespace
