// Sprite bounds in world units: size, the object's scale (a negative x mirrors), rotation and
// the parent's transform; and a size taken from the art.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/sprite_renderer.h"
#include "support/test_world.h"

namespace {

struct BoundsCase {
  const char* name;
  const char* object;  // JSON of the object holding the sprite (named "s")
  engine::Vec2 center, extents;
};

TEST(SpriteBounds, FollowSizeScaleMirroringRotationAndParent) {
  const BoundsCase cases[] = {
      {"plain",
       R"({"name": "s", "position": [1, 2],
                    "components": [{"class": "SpriteRenderer", "size": [2, 1]}]})",
       {1, 2},
       {1, 0.5f}},
      {"scaled",
       R"({"name": "s", "scale": [3, 2],
                     "components": [{"class": "SpriteRenderer", "size": [2, 1]}]})",
       {0, 0},
       {3, 1}},
      {"mirrored",
       R"({"name": "s", "position": [4, 0], "scale": [-2, 1],
                       "components": [{"class": "SpriteRenderer", "size": [2, 1]}]})",
       {4, 0},
       {2, 0.5f}},
      {"turned 90",
       R"({"name": "s", "rotation": 90,
                        "components": [{"class": "SpriteRenderer", "size": [2, 1]}]})",
       {0, 0},
       {0.5f, 1}},
      {"turned 45",
       R"({"name": "s", "rotation": 45,
                        "components": [{"class": "SpriteRenderer", "size": [2, 2]}]})",
       {0, 0},
       {1.41421f, 1.41421f}},
      // A child placed right of a mirrored parent ends up on its left.
      {"mirrored parent",
       R"({"name": "p", "position": [5, 0], "scale": [-1, 1],
                              "children": [{"name": "s", "position": [2, 1],
                                "components": [{"class": "SpriteRenderer", "size": [1, 1]}]}]})",
       {3, 1},
       {0.5f, 0.5f}},
      {"scaled parent",
       R"({"name": "p", "scale": [2, 2],
                            "children": [{"name": "s", "position": [1, 0], "scale": [1, 0.5],
                              "components": [{"class": "SpriteRenderer", "size": [1, 1]}]}]})",
       {2, 0},
       {1, 0.5f}},
  };
  for (const BoundsCase& c : cases) {
    SCOPED_TRACE(c.name);
    test::TestWorld t;
    t.load(std::string(R"({"objects": [)") + c.object + "]}");
    auto& s = t.component<engine::SpriteRenderer>("s");
    EXPECT_NEAR(s.bounds_center().x, c.center.x, 1e-4);
    EXPECT_NEAR(s.bounds_center().y, c.center.y, 1e-4);
    EXPECT_NEAR(s.bounds_extents().x, c.extents.x, 1e-4);
    EXPECT_NEAR(s.bounds_extents().y, c.extents.y, 1e-4);
  }
}

TEST(SpriteBounds, MirroringTurnsTheWidthEdgeAround) {
  test::TestWorld t;
  t.load(R"({"objects": [{"name": "s", "scale": [-1, 1],
             "components": [{"class": "SpriteRenderer", "size": [2, 1]}]}]})");
  engine::Vec2 o, u, v;
  t.component<engine::SpriteRenderer>("s").world_quad(o, u, v);
  EXPECT_NEAR(o.x, 1, 1e-5);  // the art's left edge is now on the right
  EXPECT_NEAR(u.x, -2, 1e-5);
  EXPECT_NEAR(v.y, 1, 1e-5);
}

TEST(SpriteBounds, PixelsPerUnitTakesTheSizeFromTheArt) {
  test::TestWorld t;
  // demo/rocket is 24 x 12 pixels.
  t.load(R"({"objects": [{"name": "s", "components": [{"class": "SpriteRenderer",
             "sprite": "demo/rocket", "pixelsPerUnit": 8}]}]})");
  auto& s = t.component<engine::SpriteRenderer>("s");
  EXPECT_NEAR(s.size().x, 3, 1e-5);
  EXPECT_NEAR(s.size().y, 1.5, 1e-5);
  s.set_sprite("demo/heart");  // 14 x 12: an animation frame of another size resizes it
  EXPECT_NEAR(s.size().x, 1.75, 1e-5);
  EXPECT_NEAR(s.bounds_extents().y, 0.75, 1e-5);
}

}  // namespace
