// A texture offset slides the art inside its sprite and wraps around (the sliding skies).
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/sprite_pieces.h"

namespace {

using engine::SpritePiece;

TEST(SpritePieces, OffsetWrapsTheTextureInsideTheSprite) {
  struct Case {
    const char* name;
    float offset;
    int pieces;
    // First piece: its left edge on the screen and the texels it shows.
    float left;
    int src_x, src_w;
  };
  // A 100 x 50 pixel sprite at (10, 60) bottom left, texture 64 x 32.
  const Case cases[] = {
      {"none", 0, 1, 10, 0, 64},
      {"a quarter", 0.25f, 2, 10, 16, 48},
      {"a whole turn more", 1.25f, 2, 10, 16, 48},
      {"backwards", -0.25f, 2, 10, 48, 16},
      {"a whole turn", 3, 1, 10, 0, 64},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SpritePiece out[4];
    int n = engine::sprite_pieces({10, 60}, {100, 0}, {0, -50}, 64, 32, {c.offset, 0}, out);
    ASSERT_EQ(n, c.pieces);
    EXPECT_NEAR(out[0].centre.x - out[0].width / 2, c.left, 1e-3);
    EXPECT_EQ(out[0].src_x, c.src_x);
    EXPECT_EQ(out[0].src_w, c.src_w);
    if (n == 2) {  // the rest of the texture fills the sprite's right part
      EXPECT_NEAR(out[0].width + out[1].width, 100, 1e-3);
      EXPECT_EQ(out[1].src_x, 0);
      EXPECT_EQ(out[0].src_w + out[1].src_w, 64);
    }
  }
}

TEST(SpritePieces, MirroringAndTurningGiveFlagsAndAngles) {
  struct Case {
    const char* name;
    engine::Vec2 u, v;
    bool mirrored;
    float angle;
  };
  const Case cases[] = {
      {"upright", {10, 0}, {0, -10}, false, 0},
      {"mirrored", {-10, 0}, {0, -10}, true, 0},
      {"a quarter turn anticlockwise", {0, -10}, {-10, 0}, false, -90},
      {"upside down (y mirrored)", {10, 0}, {0, 10}, true, 180},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SpritePiece out[4];
    ASSERT_EQ(engine::sprite_pieces({0, 0}, c.u, c.v, 8, 8, {0, 0}, out), 1);
    EXPECT_EQ(out[0].mirrored, c.mirrored);
    EXPECT_NEAR(std::fabs(out[0].angle), std::fabs(c.angle), 1e-3);
    EXPECT_NEAR(out[0].width, 10, 1e-4);
  }
}

}  // namespace
