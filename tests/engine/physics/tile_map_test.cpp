// Tile maps: reading rows and legend, merging solid tiles, and standing on the result.

#include <gtest/gtest.h>

#include "engine/physics/queries.h"
#include "engine/physics/tile_map.h"
#include "physics_fixture.h"

namespace physics_test {
namespace {

constexpr engine::LayerMask kAll{0xffffffffu};

// In each legend entry the first character is the tile and the text after the next "=" is its
// kind, so "==solid:bridge" defines the tile "=". Text in `more` lands right after the rows and
// must begin with a comma.
std::string map_scene(const std::string& rows, const std::string& more = "") {
  return R"({"objects": [{"name": "map", "components": [{"class": "TileMap",
    "legend": ["#=solid:ground", "==solid:bridge", "~=grass"], "rows": )" +
         rows + more + "}]}]}";
}

TEST(TileMap, MergesSolidTilesIntoFewRectanglesCoveringThemExactly) {
  struct Case {
    const char* rows;
    size_t rects;
  };
  const Case cases[] = {
      {R"(["####", "####"])", 1},
      {R"(["#..#", "####"])", 3},
      {R"(["~~~~", "#==#"])", 1},  // kinds mix; grass is only drawn
      {R"(["#", "", "#"])", 2},
      {R"(["  ", "  "])", 0},
      {R"(["# # #", "#####", "  #  "])", 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rows);
    PhysicsWorldFixture t;
    t.load(map_scene(c.rows));
    auto& map = t.component<engine::TileMap>("map");
    EXPECT_EQ(map.solid_rects().size(), c.rects);
    // One counter per cell, stored row by row. A cell left out of the rectangles stays at 0 and
    // one covered twice reaches 2, so the final comparison catches both gaps and overlaps, which
    // the number of rectangles alone would not.
    std::vector<int> covered(static_cast<size_t>(map.columns() * map.row_count()), 0);
    for (const engine::TileRect& r : map.solid_rects())
      for (int y = r.row; y < r.row + r.rows; ++y)
        for (int x = r.column; x < r.column + r.columns; ++x) {
          EXPECT_TRUE(map.solid_at(x, y)) << x << "," << y;
          ++covered[static_cast<size_t>(y * map.columns() + x)];
        }
    for (int y = 0; y < map.row_count(); ++y)
      for (int x = 0; x < map.columns(); ++x)
        EXPECT_EQ(covered[static_cast<size_t>(y * map.columns() + x)], map.solid_at(x, y) ? 1 : 0);
  }
}

TEST(TileMap, CellsAndKindsAreReadable) {
  PhysicsWorldFixture t;
  t.load(map_scene(R"(["~  ", "#=#"])", R"(, "tileSize": 2)"));
  auto& map = t.component<engine::TileMap>("map");
  EXPECT_EQ(map.columns(), 3);
  EXPECT_EQ(map.row_count(), 2);
  // Kinds are numbered in legend order, so "~" reads as 2 and "=" as 1. A blank cell and a column
  // past the end both read as -1.
  EXPECT_EQ(map.kinds(), (std::vector<std::string>{"ground", "bridge", "grass"}));
  EXPECT_EQ(map.kind_at(0, 0), 2);
  EXPECT_EQ(map.kind_at(1, 0), -1);
  EXPECT_EQ(map.kind_at(1, 1), 1);
  EXPECT_FALSE(map.solid_at(0, 0));
  EXPECT_TRUE(map.solid_at(1, 1));
  EXPECT_EQ(map.kind_at(5, 0), -1);
  // Row 0 is the top one. With two rows of size 2 its centre is at y = 2 + 1 = 3, and column 0 has
  // its centre at x = 1.
  EXPECT_EQ(map.cell_center(0, 0), (Vec2{1, 3}));  // bottom-left corner at the object
  EXPECT_EQ(map.cell_center(2, 1), (Vec2{5, 1}));
}

TEST(TileMap, BoxRestsOnTheTopOfTheSolidTiles) {
  PhysicsWorldFixture t;
  t.load(R"({"objects": [
    {"name": "map", "position": [-5, -3], "components": [{"class": "TileMap",
      "legend": ["#=solid:ground"], "rows": ["##########", "##########", "##########"]},
      {"class": "ContactJournal"}]},
    {"name": "box", "position": [0.3, 3], "components": [{"class": "Body"}, {"class": "BoxCollider"}]}]})");
  t.physics_steps_run(120);
  // Three rows of unit tiles starting at y = -3 put the top at 0, so a unit box rests at 0.5.
  EXPECT_NEAR(t.position("box").y, 0.5f, 0.03f);
  EXPECT_EQ(t.heard_by("map").front(), "begin:box");
  // This is the centre of the bottom-left tile; the next query is one tile further left, outside
  // the map.
  EXPECT_TRUE(engine::overlap_circle(t.world(), {-4.5f, -2.5f}, 0.1f, kAll));
  EXPECT_FALSE(engine::overlap_circle(t.world(), {-5.5f, -2.5f}, 0.1f, kAll));
}

}  // namespace
}  // namespace physics_test
