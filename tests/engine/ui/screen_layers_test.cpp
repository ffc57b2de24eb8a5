// What covers what over the game view: a full-screen fade to black darkens the on-screen stick
// and buttons with the rest of the screen, so a door's black frame shows no controls.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/render/offscreen.h"
#include "engine/ui/on_screen_controls.h"
#include "support/test_world.h"

namespace {

constexpr int kW = 320, kH = 180;

// The frame of a grey view under a black full-screen image of that opacity, and the centres
// (screen pixels) of the stick and the buttons drawn on it.
struct Frame {
  engine::Art pixels;
  std::vector<engine::Vec2> controls;
};

Frame frame_under_fade(float opacity) {
  test::TestWorld t;
  t.load(R"({"objects": [
    {"name": "cam", "components": [{"class": "Camera", "background": [0.5, 0.5, 0.5, 1]}]},
    {"name": "fade", "components": [{"class": "Image", "anchor": "stretch",
                                      "color": [0, 0, 0, )" +
         std::to_string(opacity) + "]}]}]}");
  t->input().set_last_device(engine::InputSource::Touch);  // played by finger: controls show
  t.step();
  engine::OffscreenCanvas canvas(t.world(), kW, kH);
  canvas.draw();
  const engine::TouchControls& touch = engine::on_screen_controls(t.world())->touch();
  Frame f{canvas.pixels(), {touch.stick_base().centre}};
  for (int i = 0; i < engine::kTouchButtons; ++i)
    f.controls.push_back(touch.button(static_cast<engine::TouchButton>(i)).centre);
  return f;
}

TEST(ScreenLayers, AFullScreenFadeDarkensTheOnScreenControlsWithTheView) {
  const Frame clear = frame_under_fade(0);
  const uint8_t* view = clear.pixels.pixel(kW / 2, kH / 2);  // no control there
  ASSERT_EQ(clear.controls.size(), 1u + engine::kTouchButtons);
  for (const engine::Vec2& c : clear.controls) {
    const int x = int(c.x), y = int(c.y);
    int differs = 0;
    for (int ch = 0; ch < 3; ++ch) differs += std::abs(clear.pixels.pixel(x, y)[ch] - view[ch]);
    EXPECT_GT(differs, 12) << "a control is drawn at " << x << ", " << y;
  }

  for (float opacity : {0.5f, 1.0f}) {
    SCOPED_TRACE("fade at " + std::to_string(opacity));
    const Frame faded = frame_under_fade(opacity);
    for (const engine::Vec2& c : clear.controls) {
      const int x = int(c.x), y = int(c.y);
      for (int ch = 0; ch < 3; ++ch) {
        const float expected = clear.pixels.pixel(x, y)[ch] * (1 - opacity);
        EXPECT_NEAR(faded.pixels.pixel(x, y)[ch], expected, 2) << "at " << x << ", " << y;
      }
    }
  }
}

}  // namespace
