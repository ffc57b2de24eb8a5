// Start-up to the first frame, headless, inside the process: a fresh world with the engine's
// systems (settings read, presentation made), a scene of the game loaded, one frame run: what
// `orbit-hop --headless --scene NAME --frames 1` does after the program is loaded. Loading the
// program and its shared libraries comes on top (bench/window_bench.sh times the whole run).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/app/modules.h"
#include "engine/base/log.h"
#include "engine/base/process.h"
#include "engine/object/registry.h"
#include "engine/scene/world.h"
#include "game/game_classes.h"

namespace {

void BM_StartUp(benchmark::State& state, const std::string& scene) {
  engine::set_log_to_stderr(false);
  static bool registered = [] {
    engine::register_engine_classes(engine::registry());
    register_game_classes(engine::registry());
    return true;
  }();
  (void)registered;
  for (auto _ : state) {
    engine::process().reset();
    engine::clear_log_lines();
    auto world = std::make_unique<engine::World>(ORBIT_ASSETS_DIR);
    engine::install_systems(*world, engine::WorldSetup{});
    world->load_scene_now(scene);
    world->step(1.0f / 60);
    benchmark::DoNotOptimize(world->clock().frame());
  }
}
BENCHMARK_CAPTURE(BM_StartUp, Menu, std::string("Menu"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartUp, sandbox, std::string("sandbox"))->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
