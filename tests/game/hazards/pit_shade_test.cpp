// A pit's shade covers the pit's rectangle from side to side and rises from its bottom, whatever
// the width the level drew it with.

#include <gtest/gtest.h>

#include <string>

#include "engine/render/sprite_renderer.h"
#include "support/game_world.h"

// Each case loads a fresh world with a shade as child of a pit and compares the sprite's world
// bounds with the box computed from the pit's collider.
TEST(PitShade, SpansThePitsZoneAndRisesFromItsBottom) {
  struct Case {
    float width, height, offset_y;
  };
  // The third case makes the zone taller and shifts it up, so height and offset both count.
  for (const Case& c : {Case{3, 1, 0}, Case{14, 1, 0}, Case{6, 2, 0.5f}}) {
    SCOPED_TRACE(std::to_string(c.width) + " wide");
    test::GameWorld t;
    t.load(R"({"objects": [{"name": "pit", "position": [10, 0.5], "children": [
        {"name": "shade", "components": [{"class": "SpriteRenderer", "sprite": "level/pit_depth"},
                                         {"class": "PitShade", "depth": 4}]}],
      "components": [{"class": "BoxCollider", "isTrigger": true, "size": [)" +
           std::to_string(c.width) + ", " + std::to_string(c.height) + R"(], "offset": [0, )" +
           std::to_string(c.offset_y) + "]}]}]}");
    t.step();
    const auto& s = t.component<engine::SpriteRenderer>("shade");
    // The pit stands at y 0.5, so the third case gives 0.5 + 0.5 - 2 / 2 = 0.
    const float bottom = 0.5f + c.offset_y - c.height / 2;
    EXPECT_NEAR(s.bounds_center().x, 10, 1e-4);
    EXPECT_NEAR(s.bounds_extents().x, c.width / 2, 1e-4);
    EXPECT_NEAR(s.bounds_center().y - s.bounds_extents().y, bottom, 1e-4);
    // The 4 repeats the scene's "depth" and must change with it.
    EXPECT_NEAR(s.bounds_center().y + s.bounds_extents().y, bottom + 4, 1e-4);
  }
}
