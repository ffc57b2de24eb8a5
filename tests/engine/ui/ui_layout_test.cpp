// Interface rectangles: placed on the 1280 x 720 reference screen, scaled to the real one,
// hanging from the screen's corners, edges or centre.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/image.h"
#include "support/test_world.h"

namespace {

struct AnchorCase {
  const char* anchor;
  int width, height;  // the screen
  engine::ScreenRect expected;
};

TEST(UiLayout, ElementsHangFromTheirAnchorAndScaleWithTheScreen) {
  // A 100 x 50 element, offset 10 right and 20 up from its anchor.
  const AnchorCase cases[] = {
      {"top-left", 1280, 720, {10, -20, 100, 50}},
      {"top-right", 1280, 720, {1190, -20, 100, 50}},
      {"bottom-left", 1280, 720, {10, 650, 100, 50}},
      {"bottom-right", 1280, 720, {1190, 650, 100, 50}},
      {"center", 1280, 720, {600, 315, 100, 50}},
      {"top", 1280, 720, {600, -20, 100, 50}},
      {"left", 1280, 720, {10, 315, 100, 50}},
      {"stretch", 1280, 720, {0, 0, 1280, 720}},
      // Twice the reference: everything doubles.
      {"bottom-right", 2560, 1440, {2380, 1300, 200, 100}},
      // A wide phone: the scale follows the height, the corner stays the screen's corner.
      {"top-right", 2340, 1080, {2205, -30, 150, 75}},
      // A tall screen: the scale follows the width.
      {"bottom-left", 640, 1280, {5, 1245, 50, 25}},
  };
  for (const AnchorCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.anchor << " on " << c.width << "x" << c.height);
    test::TestWorld t;
    t.load(std::string(R"({"objects": [{"name": "e", "components": [{"class": "Image",
             "anchor": ")") +
           c.anchor + R"(", "offset": [10, 20], "size": [100, 50]}]}]})");
    engine::ScreenRect r = t.component<engine::Image>("e").screen_rect(c.width, c.height);
    EXPECT_NEAR(r.x, c.expected.x, 1e-3);
    EXPECT_NEAR(r.y, c.expected.y, 1e-3);
    EXPECT_NEAR(r.w, c.expected.w, 1e-3);
    EXPECT_NEAR(r.h, c.expected.h, 1e-3);
  }
}

}  // namespace
