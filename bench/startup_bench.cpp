// Start-up to the first frame, headless, inside the process: a fresh world with the engine's
// systems (settings read, presentation made), a scene of the game loaded, one frame run: what
// `orbit-hop --headless --scene NAME --frames 1` does after the program is loaded. Loading the
// program and its shared libraries comes on top (bench/window_bench.sh times the whole run).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "game_world.h"

namespace {

void BM_StartUp(benchmark::State& state, const std::string& scene) {
  register_game_once();
  for (auto _ : state) {
    auto world = new_game_world();
    world->load_scene_now(scene);
    world->step(1.0f / 60);
    benchmark::DoNotOptimize(world->clock().frame());
  }
}
BENCHMARK_CAPTURE(BM_StartUp, Menu, std::string("Menu"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartUp, sandbox, std::string("sandbox"))->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
