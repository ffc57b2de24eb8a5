// The ice planet's levels: loading each whole scene (scene file, map, checks, building), and a
// frame mid-level, headless and drawn at 1280 x 720 on the software renderer, with the character
// put down where the level is busiest (the cave of icicles under the plateau, the fortress hall
// of axes, the ridge of birds and a turret over its cave, the skull's arena mid-fight).

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>

#include "engine/render/offscreen.h"
#include "game_world.h"

namespace {

// A level, and where its character is put down for the frames mid-level.
struct IceLevel {
  const char* scene;
  float x, y;
};
constexpr auto kLevels = std::to_array<IceLevel>({
    {"level_3-1", 84, 4.76f},
    {"level_3-2", 103, 4.76f},
    {"level_3-3", 205, 20.76f},
    {"Boss_level_3", -18, 4.76f},
});

void BM_LoadLevel(benchmark::State& state, IceLevel level) {
  auto w = new_level_world();
  for (auto _ : state) w->load_scene_now(level.scene);
}

// The level past its start freeze and its spawners' first call, the character put down (and,
// in the boss level, in its arena long enough for the skull to come).
std::unique_ptr<engine::World> mid_level(IceLevel level) {
  auto w = new_level_world();
  w->load_scene_now(level.scene);
  for (int i = 0; i < 200; ++i) w->step(1 / 60.0f);
  w->find_object("player")->set_position({level.x, level.y, 0});
  w->find_object("camera")->set_position({level.x, level.y, -10});
  for (int i = 0; i < 180; ++i) w->step(1 / 60.0f);
  return w;
}

void BM_FrameHeadless(benchmark::State& state, IceLevel level) {
  auto w = mid_level(level);
  for (auto _ : state) w->step(1 / 60.0f);
}

void BM_FrameDrawn1280x720(benchmark::State& state, IceLevel level) {
  auto w = mid_level(level);
  engine::OffscreenCanvas canvas(*w, 1280, 720);
  for (auto _ : state) {
    w->step(1 / 60.0f);
    canvas.draw();
  }
}

}  // namespace

int main(int argc, char** argv) {
  for (const IceLevel& level : kLevels) {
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
