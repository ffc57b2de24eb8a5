// Every map of assets/maps/ opens in Tiled as the game reads it: Tiled's own renderer
// (tmxrasterizer, from Debian's tiled package) draws each tile layer, and every cell shows the
// tile of the sheet that the game draws there, mirrored alike; empty cells stay empty. Skipped
// where Tiled is not installed.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "engine/map/tiled_map.h"
#include "engine/render/art_library.h"
#include "engine/render/sprite_art.h"
#include "support/temp_dir.h"

namespace {

bool have_tmxrasterizer() {
  return std::system("command -v tmxrasterizer >/dev/null 2>&1") == 0;
}

// Compares the picture of one layer with the sheet, cell by cell; returns the first fault.
std::string compare_layer(const engine::TiledMap& map, const engine::TiledLayer& layer,
                          const engine::Art& shot, const std::filesystem::path& data) {
  constexpr int T = engine::kMapTilePixels;
  if (shot.width != map.width * T || shot.height != map.height * T)
    return "the picture is " + std::to_string(shot.width) + " x " + std::to_string(shot.height);
  std::vector<engine::Art> sheets;
  // Kept in the order of map.tilesets, so t - 1 picks the tileset and its sheet alike.
  for (const auto& ts : map.tilesets) sheets.push_back(engine::load_art(data / "sprites", ts.art));
  for (int r = 0; r < map.height; ++r)
    for (int c = 0; c < map.width; ++c) {
      uint32_t gid = layer.gids[size_t(r) * size_t(map.width) + size_t(c)];
      // The high bits of a gid carry the mirror flags; they must go before the number is compared
      // with first_gid.
      uint32_t id = gid & engine::kTiledIdMask;
      // Finds the last tileset starting at or below the id, which relies on first_gid rising along
      // the list. With first ids 1 and 101, id 150 ends at t = 2 and index 49.
      size_t t = map.tilesets.size();
      while (t > 0 && map.tilesets[t - 1].first_gid > id) --t;
      for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) {
          const uint8_t* got = shot.pixel(c * T + x, r * T + y);
          uint8_t want[4] = {0, 0, 0, 0};
          if (id != 0 && t > 0) {
            const engine::TiledTileset& ts = map.tilesets[t - 1];
            int index = int(id - ts.first_gid);
            // A mirrored cell reads the sheet's tile from its far edge: in a 16-pixel tile, x = 0
            // would take column 15.
            int sx = (gid & engine::kTiledFlipX) ? T - 1 - x : x;
            int sy = (gid & engine::kTiledFlipY) ? T - 1 - y : y;
            // The index counts along the rows of the sheet: with 8 columns, index 20 is column 4,
            // row 2.
            const uint8_t* p =
                sheets[t - 1].pixel((index % ts.columns) * T + sx, (index / ts.columns) * T + sy);
            std::copy(p, p + 4, want);
          }
          // Under full transparency the colour can't be seen, so only alpha counts there;
          // elsewhere all four bytes must match exactly.
          bool same = want[3] == 0 ? got[3] == 0
                                   : got[3] == want[3] && got[0] == want[0] && got[1] == want[1] &&
                                         got[2] == want[2];
          if (!same)
            return "column " + std::to_string(c) + ", row " + std::to_string(r) + ", pixel " +
                   std::to_string(x) + "," + std::to_string(y) + " differs";
        }
    }
  return "";
}

TEST(MapsInTiled, TiledDrawsEveryTileLayerAsTheGameReadsIt) {
  if (!have_tmxrasterizer())
    GTEST_SKIP() << "tmxrasterizer (Debian package tiled) is not installed";
  const std::filesystem::path data = ORBIT_ASSETS_DIR;
  // A directory is listed in no fixed order; the set sorts the maps.
  std::set<std::filesystem::path> maps;
  for (const auto& f : std::filesystem::directory_iterator(data / "maps"))
    if (f.path().extension() == ".tmj") maps.insert(f.path());
  // Without this, an empty folder would pass with nothing compared.
  ASSERT_FALSE(maps.empty());
  test::TempDir dir;
  for (const auto& file : maps) {
    SCOPED_TRACE(file.string());
    engine::TiledMap map = engine::read_tiled_map(file, data);
    for (const engine::TiledLayer& layer : map.layers) {
      if (!layer.tiles) continue;
      SCOPED_TRACE(layer.name);
      const auto out = dir / (file.stem().string() + "-" + layer.name + ".png");
      // Smoothing would blend pixels and spoil the exact comparison. Hidden layers are drawn too,
      // one layer a picture, and the offscreen platform needs no display.
      const std::string cmd =
          "QT_QPA_PLATFORM=offscreen tmxrasterizer --no-smoothing "
          "--ignore-visibility --show-layer '" +
          layer.name + "' '" + file.string() + "' '" + out.string() + "' >/dev/null 2>&1";
      const int status = std::system(cmd.c_str());
      // std::system returns a wait status, so a normal exit is checked before the exit code is
      // taken from it.
      ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << cmd;
      engine::Art shot = engine::load_art_file(out);
      EXPECT_EQ(compare_layer(map, layer, shot, data), "");
    }
  }
}

}  // namespace
