// The desert's levels: loading each whole scene (scene file, map, checks, building), and a frame
// mid-level, headless and drawn at 1280 x 720 on the software renderer, with the character put
// down where the level is busiest (the canyon's passage, the hall of crushers, the plateau of
// crushers, the spider's arena).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/render/offscreen.h"
#include "engine/store/store.h"
#include "game_world.h"

namespace {

std::unique_ptr<engine::World> make_world() {
  auto w = new_game_world();
  // What a new game writes: lives and health to play with.
  engine::set_progress_store(std::make_unique<engine::MemoryStore>());
  for (const char* key : {"PlayerCurrentLives", "PlayerCurrentHealth", "PlayerMaxHealth"})
    engine::progress_store().set(key, 3);
  return w;
}

void BM_LoadLevel(benchmark::State& state, const char* scene) {
  auto w = make_world();
  for (auto _ : state) w->load_scene_now(scene);
}
BENCHMARK_CAPTURE(BM_LoadLevel, level_2_1, "level_2-1")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadLevel, level_2_2, "level_2-2")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadLevel, level_2_3, "level_2-3")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadLevel, Boss_level_2, "Boss_level_2")->Unit(benchmark::kMillisecond);

// The level past its start freeze and its spawners' first call, the character at (x, y) and
// there for 3 s (long enough for the spider to come down in its den).
std::unique_ptr<engine::World> mid_level(const char* scene, float x, float y) {
  auto w = make_world();
  w->load_scene_now(scene);
  for (int i = 0; i < 200; ++i) w->step(1 / 60.0f);
  w->find_object("player")->set_position({x, y, 0});
  w->find_object("camera")->set_position({x, y, -10});
  for (int i = 0; i < 180; ++i) w->step(1 / 60.0f);
  return w;
}

void BM_FrameHeadless(benchmark::State& state, const char* scene, float x, float y) {
  auto w = mid_level(scene, x, y);
  for (auto _ : state) w->step(1 / 60.0f);
}
BENCHMARK_CAPTURE(BM_FrameHeadless, level_2_1, "level_2-1", 90.f, 4.76f)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FrameHeadless, level_2_2, "level_2-2", 95.f, 4.76f)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FrameHeadless, level_2_3, "level_2-3", 84.f, 16.76f)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FrameHeadless, Boss_level_2, "Boss_level_2", 41.f, 8.76f)
    ->Unit(benchmark::kMicrosecond);

void BM_FrameDrawn1280x720(benchmark::State& state, const char* scene, float x, float y) {
  auto w = mid_level(scene, x, y);
  engine::OffscreenCanvas canvas(*w, 1280, 720);
  for (auto _ : state) {
    w->step(1 / 60.0f);
    canvas.draw();
  }
}
BENCHMARK_CAPTURE(BM_FrameDrawn1280x720, level_2_1, "level_2-1", 90.f, 4.76f)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FrameDrawn1280x720, level_2_2, "level_2-2", 95.f, 4.76f)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FrameDrawn1280x720, level_2_3, "level_2-3", 84.f, 16.76f)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FrameDrawn1280x720, Boss_level_2, "Boss_level_2", 41.f, 8.76f)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
