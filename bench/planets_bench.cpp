// The levels of planets 2 to 4: loading each whole scene (scene file, map, checks, building), and
// a frame mid-level, headless and drawn at 1280 x 720 on the software renderer, with the
// character put down where the level is busiest. Planet 1's first level is in levels_bench.
//
//   ./build/bench/planets_bench --benchmark_filter=level_3

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>

#include "engine/render/offscreen.h"
#include "game_world.h"

namespace {

// A level, where its character is put down, and how many frames it is left there before the
// timed ones (a boss level long enough for the fight to be on).
struct BusyLevel {
  const char* scene;
  float x, y;
  int settle;
};
constexpr auto kLevels = std::to_array<BusyLevel>({
    {"level_2-1", 90, 4.76f, 180},      // the canyon's passage
    {"level_2-2", 95, 4.76f, 180},      // the hall of crushers
    {"level_2-3", 84, 16.76f, 180},     // the plateau of crushers
    {"Boss_level_2", 41, 8.76f, 180},   // the spider come down in its den
    {"level_3-1", 84, 4.76f, 180},      // the cave of icicles under the plateau
    {"level_3-2", 103, 4.76f, 180},     // the fortress hall of axes
    {"level_3-3", 205, 20.76f, 180},    // the ridge of birds, a turret over its cave
    {"Boss_level_3", -18, 4.76f, 180},  // the skull's arena mid-fight
    {"level_4-1", 181, 5.76f, 300},     // the spitters and the frog
    {"level_4-2", 71.5f, 4.76f, 300},   // the hall of crushers
    {"level_4-3", 224, 10.76f, 300},    // the pillars between jets of fire
    {"Boss_level_4", 34, 4.76f, 300},   // the last boss's fight with its meteors
});

void BM_LoadLevel(benchmark::State& state, BusyLevel level) {
  auto w = new_level_world();
  for (auto _ : state) w->load_scene_now(level.scene);
}

// The level past its start freeze and its spawners' first call, the character put down.
std::unique_ptr<engine::World> mid_level(BusyLevel level) {
  auto w = new_level_world();
  w->load_scene_now(level.scene);
  for (int i = 0; i < 200; ++i) w->step(1 / 60.0f);
  w->find_object("player")->set_position({level.x, level.y, 0});
  w->find_object("camera")->set_position({level.x, level.y, -10});
  for (int i = 0; i < level.settle; ++i) w->step(1 / 60.0f);
  return w;
}

void BM_FrameHeadless(benchmark::State& state, BusyLevel level) {
  auto w = mid_level(level);
  for (auto _ : state) w->step(1 / 60.0f);
}

void BM_FrameDrawn1280x720(benchmark::State& state, BusyLevel level) {
  auto w = mid_level(level);
  engine::OffscreenCanvas canvas(*w, 1280, 720);
  for (auto _ : state) {
    w->step(1 / 60.0f);
    canvas.draw();
  }
}

}  // namespace

int main(int argc, char** argv) {
  for (const BusyLevel& level : kLevels) {
    const std::string at = std::string("/") + level.scene;
    benchmark::RegisterBenchmark(("BM_LoadLevel" + at).c_str(), BM_LoadLevel, level)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("BM_FrameHeadless" + at).c_str(), BM_FrameHeadless, level)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("BM_FrameDrawn1280x720" + at).c_str(), BM_FrameDrawn1280x720,
                                 level)
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
