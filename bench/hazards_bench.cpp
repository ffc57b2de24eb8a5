// Moving level pieces: a frame of a level with N of each moving hazard in rows (crushers,
// shuttle platforms, circling platforms, saws, swinging axes on their hinges), every one a body
// that the physics step follows. Items are hazard objects per second.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "game_world.h"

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
  auto world = new_game_world();
  world->load_scene_text(scene(each));
  world->step(1.0f / 60);
  for (auto _ : state) world->step(1.0f / 60);
  state.SetItemsProcessed(state.iterations() * each * 5);
}

}  // namespace

BENCHMARK(hazards_frame)->Arg(4)->Arg(40)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
