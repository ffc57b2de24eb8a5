// Moving level pieces: a frame of a level with N of each moving hazard in rows (crushers,
// shuttle platforms, circling platforms, saws, swinging axes on their hinges), every one a body
// that the physics step follows. Items are hazard objects per second.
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

constexpr const char* kHazards[] = {"CrusherStone", "ShuttlePlatform", "CirclePlatform", "Saw",
                                    "SwingingAxe"};

std::string scene(int each) {
  std::string s = R"({"objects": [{"name": "cam", "components": [{"class": "Camera"}]})";
  for (int i = 0; i < each; ++i)
    for (int k = 0; k < 5; ++k)
      s += R"(, {"template": ")" + std::string(kHazards[k]) + R"(", "position": [)" +
           std::to_string(i * 20) + ", " + std::to_string(k * 8) + "]}";
  return s + "]}";
}

void hazards_frame(benchmark::State& state) {
  const int each = int(state.range(0));
  engine::set_log_to_stderr(false);
  engine::process().reset();
  engine::register_engine_classes(engine::registry());
  static const bool game = (register_game_classes(engine::registry()), true);
  (void)game;
  auto world = std::make_unique<engine::World>(ORBIT_ASSETS_DIR);
  engine::install_systems(*world, engine::WorldSetup{});
  world->load_scene_text(scene(each));
  world->step(1.0f / 60);
  for (auto _ : state) world->step(1.0f / 60);
  state.SetItemsProcessed(state.iterations() * each * 5);
}

}  // namespace

BENCHMARK(hazards_frame)->Arg(4)->Arg(40)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
