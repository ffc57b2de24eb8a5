// Feeds arbitrary bytes to the Tiled reader as a map (.tmj), and, after a line "--tileset--",
// as the tileset "fuzz.tsj" beside the game's own. The game's classes are registered, so the
// game's own maps (a seed corpus) build whole. Each map is loaded alone, and a map that names a
// "Start" (a level's, as the game's maps do) again with what a level's scene file adds (the
// camera and the Level template of 1-1), which such maps refer to. A rejected input must be a
// DataError with a one-line message; any other exception, a crash or a sanitizer report is a fault.
// A map that reads is built into a scene and run for one frame, so its objects, boxes and tiles are
// made for real.
//
// The data folder is a scratch one whose folders link to the game's assets, with a tiles/
// folder of its own to hold the fuzzed tileset; maps name tilesets as the game's maps do
// ("../tiles/forest.tsj"). With ORBIT_FUZZ_SAY set, each refusal is printed (to see what a
// seed reaches: ./build-fuzz/tests/fuzz/map_fuzz -runs=1 assets/maps/main.tmj).

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/app/modules.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/process.h"
#include "engine/map/map_objects.h"
#include "engine/map/tiled_map.h"
#include "engine/object/registry.h"
#include "engine/scene/world.h"
#include "game/game_classes.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTilesetMark = "\n--tileset--\n";

void expect_one_line(const engine::DataError& e) {
  const std::string_view what = e.what();
  if (what.empty() || what.find('\n') != std::string_view::npos) std::abort();
}

// The scratch data folder, removed when the fuzzer exits.
struct DataFolder {
  fs::path path;
  DataFolder() {
    path = fs::temp_directory_path() / ("orbit-map-fuzz-" + std::to_string(::getpid()));
    fs::remove_all(path);
    fs::create_directories(path / "tiles");
    fs::create_directories(path / "maps");
    const fs::path assets = ORBIT_ASSETS_DIR;
    for (const char* sub : {"sprites", "templates", "anim", "sounds", "settings", "scenes"})
      fs::create_directory_symlink(assets / sub, path / sub);
    for (const auto& entry : fs::directory_iterator(assets / "tiles"))
      fs::create_symlink(entry.path(), path / "tiles" / entry.path().filename());
  }
  ~DataFolder() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
};

DataFolder* g_data = nullptr;
engine::World* g_world = nullptr;
std::string_view g_map;  // this input's map text, for the world's map reader
std::string g_level;     // 1-1's scene file, naming the fuzzed map
bool g_say = false;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::set_log_to_stderr(false);
  g_say = std::getenv("ORBIT_FUZZ_SAY") != nullptr;
  engine::register_engine_classes(engine::registry());
  register_game_classes(engine::registry());
  static DataFolder data;
  g_data = &data;
  // One world for every input; each input replaces the scene, so a crash still replays from
  // its input alone.
  g_world = new engine::World(g_data->path);
  engine::install_systems(*g_world, engine::WorldSetup{});
  std::ifstream main_scene(fs::path(ORBIT_ASSETS_DIR) / "scenes" / "main.json");
  nlohmann::json level = nlohmann::json::parse(main_scene, nullptr, true, true);
  level["map"] = "fuzz";
  g_level = level.dump();
  g_world->set_map_reader([](const engine::MapRequest& request,
                             std::vector<std::unique_ptr<engine::ObjectDesc>>& roots) {
    const fs::path file = g_data->path / "maps" / "fuzz.tmj";
    engine::build_map_objects(engine::parse_tiled_map(std::string(g_map), file, g_data->path),
                              request, roots);
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const size_t mark = input.find(kTilesetMark);
  g_map = input.substr(0, mark);
  {
    std::ofstream tileset(g_data->path / "tiles" / "fuzz.tsj", std::ios::binary | std::ios::trunc);
    if (mark != std::string_view::npos) tileset << input.substr(mark + kTilesetMark.size());
  }
  engine::process().reset();
  engine::clear_log_lines();
  auto load = [](const std::string& scene) {
    try {
      g_world->load_scene_text(scene, "fuzz.json");
      g_world->step(1.0f / 60.0f);
    } catch (const engine::DataError& e) {
      expect_one_line(e);
      if (g_say) std::fprintf(stderr, "refused: %s\n", e.what());
    }
  };
  load(R"({"map": "fuzz", "objects": []})");
  if (g_map.find("\"Start\"") != std::string_view::npos) load(g_level);
  return 0;
}
