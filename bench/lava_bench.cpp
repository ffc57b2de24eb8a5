// The lava planet's levels: loading each whole scene (scene file, map, checks, building), and a
// frame mid-level, headless and drawn at 1280 x 720 on the software renderer, with the character
// put down where the level is busiest (4-1's spitters and frog, 4-2's hall of crushers, 4-3's
// pillars between jets of fire, the last boss's fight with its meteors).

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
BENCHMARK_CAPTURE(BM_LoadLevel, level_4_1, "level_4-1")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadLevel, level_4_2, "level_4-2")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadLevel, level_4_3, "level_4-3")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadLevel, Boss_level_4, "Boss_level_4")->Unit(benchmark::kMillisecond);

// The level past its start freeze and its spawners' first call, the character at (x, y); in
// the boss level the character walks in first, so that the fight is on.
std::unique_ptr<engine::World> mid_level(const char* scene, float x, float y) {
  auto w = make_world();
  w->load_scene_now(scene);
  for (int i = 0; i < 200; ++i) w->step(1 / 60.0f);
  w->find_object("player")->set_position({x, y, 0});
  w->find_object("camera")->set_position({x, y, -10});
  for (int i = 0; i < 300; ++i) w->step(1 / 60.0f);
  return w;
}

void BM_FrameHeadless(benchmark::State& state, const char* scene, float x, float y) {
  auto w = mid_level(scene, x, y);
  for (auto _ : state) w->step(1 / 60.0f);
}
BENCHMARK_CAPTURE(BM_FrameHeadless, level_4_1, "level_4-1", 181.f, 5.76f)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FrameHeadless, level_4_2, "level_4-2", 71.5f, 4.76f)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FrameHeadless, level_4_3, "level_4-3", 224.f, 10.76f)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FrameHeadless, Boss_level_4, "Boss_level_4", 34.f, 4.76f)
    ->Unit(benchmark::kMicrosecond);

void BM_FrameDrawn1280x720(benchmark::State& state, const char* scene, float x, float y) {
  auto w = mid_level(scene, x, y);
  engine::OffscreenCanvas canvas(*w, 1280, 720);
  for (auto _ : state) {
    w->step(1 / 60.0f);
    canvas.draw();
  }
}
BENCHMARK_CAPTURE(BM_FrameDrawn1280x720, level_4_1, "level_4-1", 181.f, 5.76f)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FrameDrawn1280x720, level_4_2, "level_4-2", 71.5f, 4.76f)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FrameDrawn1280x720, level_4_3, "level_4-3", 224.f, 10.76f)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FrameDrawn1280x720, Boss_level_4, "Boss_level_4", 34.f, 4.76f)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
