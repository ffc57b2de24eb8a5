// Every map of assets/maps/ opens in Tiled as the game reads it: Tiled's own renderer
// (tmxrasterizer, from Debian's tiled package) draws each tile layer, and every cell shows the
// tile of the sheet that the game draws there, mirrored alike; empty cells stay empty. A map
// wider than a picture may be is drawn in strips, each a copy of the map cut to its columns.
// Skipped where Tiled is not installed.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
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

constexpr int kStripColumns = int(engine::kMaxArtSide) / engine::kMapTilePixels;

// Compares the picture of columns first .. first + columns of one layer with the sheet, cell by
// cell; returns the first fault.
std::string compare_layer(const engine::TiledMap& map, const engine::TiledLayer& layer,
                          const engine::Art& shot, const std::filesystem::path& data, int first,
                          int columns) {
  constexpr int T = engine::kMapTilePixels;
  if (shot.width != columns * T || shot.height != map.height * T)
    return "the picture is " + std::to_string(shot.width) + " x " + std::to_string(shot.height);
  std::vector<engine::Art> sheets;
  for (const auto& ts : map.tilesets) sheets.push_back(engine::load_art(data / "sprites", ts.art));
  for (int r = 0; r < map.height; ++r)
    for (int c = first; c < first + columns; ++c) {
      uint32_t gid = layer.gids[size_t(r) * size_t(map.width) + size_t(c)];
      uint32_t id = gid & engine::kTiledIdMask;
      size_t t = map.tilesets.size();
      while (t > 0 && map.tilesets[t - 1].first_gid > id) --t;
      for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) {
          const uint8_t* got = shot.pixel((c - first) * T + x, r * T + y);
          uint8_t want[4] = {0, 0, 0, 0};
          if (id != 0 && t > 0) {
            const engine::TiledTileset& ts = map.tilesets[t - 1];
            int index = int(id - ts.first_gid);
            int sx = (gid & engine::kTiledFlipX) ? T - 1 - x : x;
            int sy = (gid & engine::kTiledFlipY) ? T - 1 - y : y;
            const uint8_t* p =
                sheets[t - 1].pixel((index % ts.columns) * T + sx, (index / ts.columns) * T + sy);
            std::copy(p, p + 4, want);
          }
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

// A copy of the map file cut to columns first .. first + columns, its tile layers only, with its
// tilesets found from anywhere; written to out.
void write_strip(const std::filesystem::path& file, int first, int columns,
                 const std::filesystem::path& out) {
  nlohmann::json m;
  std::ifstream(file) >> m;
  const int width = m["width"];
  nlohmann::json layers = nlohmann::json::array();
  for (nlohmann::json layer : m["layers"]) {
    if (layer["type"] != "tilelayer") continue;
    const nlohmann::json& all = layer["data"];
    ASSERT_TRUE(all.is_array()) << file << ": layer " << layer["name"] << " is not CSV";
    nlohmann::json cut = nlohmann::json::array();
    for (int r = 0; r < int(m["height"]); ++r)
      for (int c = first; c < first + columns; ++c) cut.push_back(all[size_t(r * width + c)]);
    layer["data"] = cut;
    layer["width"] = columns;
    layers.push_back(layer);
  }
  m["layers"] = layers;
  m["width"] = columns;
  for (auto& ts : m["tilesets"])
    ts["source"] = (file.parent_path() / ts["source"].get<std::string>()).lexically_normal();
  std::ofstream(out) << m.dump();
}

TEST(MapsInTiled, TiledDrawsEveryTileLayerAsTheGameReadsIt) {
  if (!have_tmxrasterizer())
    GTEST_SKIP() << "tmxrasterizer (Debian package tiled) is not installed";
  const std::filesystem::path data = ORBIT_ASSETS_DIR;
  std::set<std::filesystem::path> maps;
  for (const auto& f : std::filesystem::directory_iterator(data / "maps"))
    if (f.path().extension() == ".tmj") maps.insert(f.path());
  ASSERT_FALSE(maps.empty());
  test::TempDir dir;
  for (const auto& file : maps) {
    SCOPED_TRACE(file.string());
    engine::TiledMap map = engine::read_tiled_map(file, data);
    for (int first = 0; first < map.width; first += kStripColumns) {
      const int columns = std::min(kStripColumns, map.width - first);
      std::filesystem::path drawn = file;
      if (columns < map.width) {
        drawn = dir / (file.stem().string() + "-" + std::to_string(first) + ".tmj");
        write_strip(file, first, columns, drawn);
      }
      for (const engine::TiledLayer& layer : map.layers) {
        if (!layer.tiles) continue;
        SCOPED_TRACE(layer.name + " from column " + std::to_string(first));
        const auto out = dir / (drawn.stem().string() + "-" + layer.name + ".png");
        const std::string cmd =
            "QT_QPA_PLATFORM=offscreen tmxrasterizer --no-smoothing "
            "--ignore-visibility --show-layer '" +
            layer.name + "' '" + drawn.string() + "' '" + out.string() + "' >/dev/null 2>&1";
        const int status = std::system(cmd.c_str());
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << cmd;
        engine::Art shot = engine::load_art_file(out);
        EXPECT_EQ(compare_layer(map, layer, shot, data, first, columns), "");
      }
    }
  }
}

}  // namespace
