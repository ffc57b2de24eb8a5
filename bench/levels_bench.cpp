// Levels drawn in Tiled, measured on 1-1 ("main"): reading its map (the JSON, the tileset and
// its sheet), turning the map into checked object descriptions, loading the whole scene
// (scene file, map, checks, building), a headless frame mid-level and a frame drawn at
// 1280 x 720 on the software renderer. Then the worst legal ground: a checkerboard of solid
// cells, side x side, each cell a box of its own (BM_LoadCheckerboardMap/side:N); the load
// should grow with the number of boxes, not with its square.

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/input/input.h"
#include "engine/map/map_objects.h"
#include "engine/map/tiled_map.h"
#include "engine/render/offscreen.h"
#include "engine/render/tile_layer.h"
#include "game_world.h"

namespace {

const std::filesystem::path kData = ORBIT_ASSETS_DIR;

void BM_ReadMainMap(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(engine::read_tiled_map(kData / "maps/main.tmj", kData));
}
BENCHMARK(BM_ReadMainMap)->Unit(benchmark::kMillisecond);

void BM_MainMapToObjects(benchmark::State& state) {
  auto w = new_level_world();
  engine::TiledMap map = engine::read_tiled_map(kData / "maps/main.tmj", kData);
  engine::TemplateLookup templates = [&](std::string_view n, bool) -> const engine::Template& {
    return w->get_template(n);
  };
  const std::string file = "main.json";
  engine::MapRequest request{"main", file, templates, kData};
  for (auto _ : state) {
    std::vector<std::unique_ptr<engine::ObjectDesc>> roots;
    engine::build_map_objects(map, request, roots);
    benchmark::DoNotOptimize(roots.data());
  }
}
BENCHMARK(BM_MainMapToObjects)->Unit(benchmark::kMillisecond);

void BM_LoadMainScene(benchmark::State& state) {
  auto w = new_level_world();
  for (auto _ : state) w->load_scene_now("main");
}
BENCHMARK(BM_LoadMainScene)->Unit(benchmark::kMillisecond);

// 1-1 past its start freeze with the character put down mid-level, before the crouch tunnel.
std::unique_ptr<engine::World> main_mid_level() {
  auto w = new_level_world();
  w->load_scene_now("main");
  for (int i = 0; i < 200; ++i) w->step(1 / 60.0f);
  w->find_object("player")->set_position({76, 5.8f, 0});
  w->find_object("camera")->set_position({76, 6, -10});
  for (int i = 0; i < 30; ++i) w->step(1 / 60.0f);
  return w;
}

void BM_MainFrameHeadless(benchmark::State& state) {
  auto w = main_mid_level();
  for (auto _ : state) w->step(1 / 60.0f);
}
BENCHMARK(BM_MainFrameHeadless)->Unit(benchmark::kMicrosecond);

// Drawn with the on-screen controls (a finger on the screen), or without them (keys or a
// gamepad in hand), and without the tile layers, to tell their share.
void BM_MainFrameDrawn1280x720(benchmark::State& state) {
  auto w = main_mid_level();
  if (state.range(0) == 1) w->input().set_last_device(engine::InputSource::Touch);
  if (state.range(1) == 0)
    for (engine::Component* c : w->components())
      if (dynamic_cast<engine::TileLayer*>(c)) c->set_enabled(false);
  engine::OffscreenCanvas canvas(*w, 1280, 720);
  for (auto _ : state) {
    w->step(1 / 60.0f);
    canvas.draw();
  }
}
BENCHMARK(BM_MainFrameDrawn1280x720)
    ->ArgNames({"controls", "tiles"})
    ->Args({1, 1})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Unit(benchmark::kMillisecond);

// A data folder of its own holding the forest tileset and a side x side checkerboard map.
class CheckerboardData {
 public:
  explicit CheckerboardData(int side)
      : dir_(std::filesystem::temp_directory_path() /
             ("orbit-bench-checker-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(dir_);
    for (const char* sub : {"maps", "tiles", "sprites/tiles", "scenes"})
      std::filesystem::create_directories(dir_ / sub);
    std::filesystem::copy_file(kData / "tiles/forest.tsj", dir_ / "tiles/forest.tsj");
    std::filesystem::copy_file(kData / "sprites/tiles/forest.png",
                               dir_ / "sprites/tiles/forest.png");
    std::ofstream(dir_ / "scenes/scene_list.json") << R"({"scenes": []})";
    nlohmann::json data = nlohmann::json::array();
    for (int r = 0; r < side; ++r)
      for (int c = 0; c < side; ++c) data.push_back((r + c) % 2 ? 0 : 2);
    nlohmann::json ground = {{"type", "tilelayer"},
                             {"name", "ground"},
                             {"width", side},
                             {"height", side},
                             {"data", data}};
    ground["properties"] = {{{"name", "solid"}, {"type", "bool"}, {"value", true}}};
    nlohmann::json map = {
        {"type", "map"},      {"orientation", "orthogonal"},
        {"width", side},      {"height", side},
        {"tilewidth", 16},    {"tileheight", 16},
        {"layers", {ground}}, {"tilesets", {{{"firstgid", 1}, {"source", "../tiles/forest.tsj"}}}}};
    std::ofstream(dir_ / "maps/checker.tmj") << map.dump();
  }
  ~CheckerboardData() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  const std::filesystem::path& path() const { return dir_; }

 private:
  std::filesystem::path dir_;
};

void BM_LoadCheckerboardMap(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  CheckerboardData data(side);
  register_game_once();
  engine::process().reset();
  engine::World w(data.path());
  engine::install_systems(w, engine::WorldSetup{});
  for (auto _ : state) w.load_scene_text(R"({"map": "checker", "objects": []})", "checker");
  state.counters["boxes"] = (side * side + 1) / 2;
  state.counters["per_box"] = benchmark::Counter(
      double((side * side + 1) / 2),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_LoadCheckerboardMap)
    ->ArgName("side")
    ->Arg(64)
    ->Arg(128)
    ->Arg(256)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
