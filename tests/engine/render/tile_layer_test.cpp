// A tile layer draws the sheet's tiles in their cells (row 0 at the top), mirrored where the
// cell says, nothing in empty cells, and fades with its colour like a sprite; a picture of the
// whole level covers every tile layer.

#include <gtest/gtest.h>

#include "engine/object/object.h"
#include "engine/render/art_library.h"
#include "engine/render/offscreen.h"
#include "engine/render/presentation_module.h"
#include "engine/render/tile_layer.h"
#include "support/temp_dir.h"
#include "support/test_world.h"

namespace {

// Two by two cells seen whole by a 64 x 64 image: 32 pixels a cell, two a sheet pixel.
constexpr int kSide = 64, kCell = 32;

TEST(TileLayerDrawing, TilesLandInTheirCellsMirroredWhereAsked) {
  test::TestWorld t;
  const int32_t flipped = 26 | engine::kTileFlipX;
  t.load(R"({"objects": [
      {"name": "camera", "position": [1, 1, -10],
       "components": [{"class": "Camera", "size": 1, "aspect": 1, "background": [1, 0, 1]}]},
      {"name": "ground", "components": [{"class": "TileLayer", "sprite": "tiles/forest",
        "columns": 2, "tiles": [2, 0, 10, )" +
         std::to_string(flipped) + R"(]}]}]})");
  engine::Art sheet = engine::load_art(std::string(ORBIT_ASSETS_DIR) + "/sprites", "tiles/forest");
  // The on-screen controls would cover the bottom cells: no finger has touched the screen, so
  // they are hidden.
  engine::OffscreenCanvas canvas(t.world(), kSide, kSide);
  canvas.draw();
  engine::Art shot = canvas.pixels();

  // The sheet's pixel (x, y) of tile index i (eight tiles a row).
  auto sheet_px = [&](int i, int x, int y) {
    return sheet.pixel((i % 8) * 16 + x, (i / 8) * 16 + y);
  };
  struct Cell {
    int column, row, tile;  // tile: index in the sheet, -1 for none
    bool mirrored;
  };
  for (const Cell& c :
       {Cell{0, 0, 1, false}, Cell{1, 0, -1, false}, Cell{0, 1, 9, false}, Cell{1, 1, 25, true}})
    for (int y = 1; y < 16; y += 5)
      for (int x = 1; x < 16; x += 5) {
        const uint8_t* got = shot.pixel(c.column * kCell + x * 2 + 1, c.row * kCell + y * 2 + 1);
        SCOPED_TRACE("cell " + std::to_string(c.column) + "," + std::to_string(c.row) + " pixel " +
                     std::to_string(x) + "," + std::to_string(y));
        if (c.tile < 0) {
          EXPECT_EQ(got[0], 255);  // the camera's magenta
          EXPECT_EQ(got[1], 0);
          continue;
        }
        const uint8_t* want = sheet_px(c.tile, c.mirrored ? 15 - x : x, y);
        if (want[3] < 255) continue;  // see-through pixels show what is behind
        EXPECT_EQ(got[0], want[0]);
        EXPECT_EQ(got[1], want[1]);
        EXPECT_EQ(got[2], want[2]);
      }

  // Faded out, as a secret area fades its false wall: only the background is left.
  t.world().find_object("ground")->get<engine::TileLayer>()->set_color({1, 1, 1, 0});
  canvas.draw();
  shot = canvas.pixels();
  const uint8_t* p = shot.pixel(kCell / 2, kCell / 2);
  EXPECT_EQ(p[0], 255);
  EXPECT_EQ(p[1], 0);
}

}  // namespace

TEST(TileLayerDrawing, TheWholeLevelPictureShowsEveryLayerAndNothingOnTheCamera) {
  test::TestWorld t;
  // A backdrop riding on the camera would cover the tiles; the picture leaves it out.
  t.load(R"({"objects": [
      {"name": "camera", "position": [30, 30, -10],
       "components": [{"class": "Camera", "size": 5, "background": [1, 0, 1]}],
       "children": [{"name": "backdrop", "components": [{"class": "SpriteRenderer",
         "sprite": "tiles/forest", "size": [100, 100], "sortingOrder": 50}]}]},
      {"name": "left", "components": [{"class": "TileLayer", "sprite": "tiles/forest",
        "columns": 1, "tiles": [2]}]},
      {"name": "right", "position": [3, 1], "components": [{"class": "TileLayer",
        "sprite": "tiles/forest", "columns": 1, "tiles": [2]}]}]})");
  test::TempDir dir;
  ASSERT_TRUE(engine::save_level_picture(t.world(), dir / "level.png", 8));
  engine::Art shot = engine::load_art_file(dir / "level.png");
  EXPECT_EQ(shot.width, 32);  // 0 to 4 units across, 0 to 2 up
  EXPECT_EQ(shot.height, 16);
  engine::Art sheet = engine::load_art(std::string(ORBIT_ASSETS_DIR) + "/sprites", "tiles/forest");
  const uint8_t* want = sheet.pixel(16 + 8, 8);  // the middle of tile 1
  const uint8_t* got = shot.pixel(4, 12);        // the middle of the left layer's cell
  EXPECT_EQ(got[0], want[0]);
  EXPECT_EQ(got[1], want[1]);
  const uint8_t* sky = shot.pixel(4, 4);  // above the left cell: the camera's background
  EXPECT_EQ(sky[0], 255);
  EXPECT_EQ(sky[1], 0);
  // The camera is back where it was.
  EXPECT_EQ(t.world().find_object("camera")->position().x, 30);
}
