// Frames at any size: what one more object costs a headless frame, at a thousand and at ten
// thousand. A frame should cost the same per object whatever the count.
//
//   BM_EnemyFrame/enemies:N   the sandbox scene with N copies of the Enemy template walking on
//                             long floors under it (rows of 100, 2 units apart); "per_enemy"
//                             is the whole frame's cost shared out (N = 0: the sandbox alone).
//   BM_CrowdedEnemyFrame/enemies:N
//                             N copies of the Enemy template and their floors alone, packed 1.2
//                             units apart, so that they meet, climb and turn at one another as
//                             a level filled to the brim does; "per_enemy" as above, "bytes"
//                             the heap the scene holds per enemy, "facing_right" the share of
//                             walkers facing right after the timed frames.
//   BM_RawBox2DCrowd/walkers:N
//                             the same crowd in plain Box2D (raw_box2d_crowd.h): what Box2D
//                             itself makes of the count. A crowded frame of ours should grow
//                             from 1,000 to 10,000 no faster per enemy than this one does.
//   BM_ScriptedBodies/objects:N/listeners:P
//                             N bodies resting on floors, each with a script that has a frame
//                             moment; P percent of those scripts also implement contact
//                             moments (begin, continue, end, and the trigger ones).
//
// Each world is built once, run 60 frames to settle (the crowds 1,200), then timed frame by frame
// (1/60 s each).
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "engine/object/registry.h"
#include "game/enemies/ground_patrol.h"
#include "game_world.h"
#include "raw_box2d_crowd.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kSettleFrames = 60;

std::unique_ptr<engine::World> make_world(const nlohmann::json& scene, const std::string& name,
                                          int settle_frames = kSettleFrames) {
  auto w = new_game_world();
  w->load_scene_text(scene.dump(), name);
  for (int i = 0; i < settle_frames; ++i) w->step(kFrame);
  engine::clear_log_lines();
  return w;
}

nlohmann::json floor_object(float x, float y, float length) {
  return {{"name", "benchFloor"},
          {"tag", "Ground"},
          {"layer", "Ground"},
          {"position", {x, y}},
          {"components", {{{"class", "BoxCollider"}, {"size", {length, 1}}}}}};
}

// --- enemies on long floors under the sandbox ---

constexpr int kPerFloor = 100;
constexpr float kSpacing = 2;

nlohmann::json sandbox_with_enemies(int n) {
  std::ifstream in(std::string(ORBIT_ASSETS_DIR) + "/scenes/sandbox.json");
  std::stringstream ss;
  ss << in.rdbuf();
  nlohmann::json scene = nlohmann::json::parse(ss.str(), nullptr, true, true);
  nlohmann::json& objects = scene["objects"];
  const int floors = (n + kPerFloor - 1) / kPerFloor;
  for (int f = 0; f < floors; ++f) {
    const float y = -200.0f - 10.0f * f;
    const float length = kPerFloor * kSpacing + 4;
    objects.push_back(floor_object(length / 2 - 2, y, length));
    for (int i = f * kPerFloor; i < n && i < (f + 1) * kPerFloor; ++i)
      objects.push_back(
          {{"template", "Enemy"}, {"position", {(i - f * kPerFloor) * kSpacing + 1, y + 1.01f}}});
  }
  return scene;
}

void run_frames(engine::World& w, benchmark::State& state) {
  for (auto _ : state) w.step(kFrame);
}

void BM_EnemyFrame(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  auto w = make_world(sandbox_with_enemies(n), "sandbox");
  run_frames(*w, state);
  if (n == 0) return;
  state.counters["per_enemy"] = benchmark::Counter(
      n, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_EnemyFrame)
    ->ArgName("enemies")
    ->Arg(0)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Arg(10000)
    ->Iterations(300)
    ->Unit(benchmark::kMicrosecond);

// --- a crowd of enemies, and the same crowd in plain Box2D ---

constexpr float kCrowdSpacing = 1.2f;
// 20 s of walking: the rows have met by then, and their walkers climb and turn at one another.
constexpr int kCrowdSettleFrames = 1200;

nlohmann::json crowded_enemies(int n) {
  nlohmann::json objects = nlohmann::json::array();
  const int floors = (n + kPerFloor - 1) / kPerFloor;
  for (int f = 0; f < floors; ++f) {
    const float y = -200.0f - 10.0f * f;
    const float length = kPerFloor * kCrowdSpacing + 4;
    objects.push_back(floor_object(length / 2 - 2, y, length));
    for (int i = f * kPerFloor; i < n && i < (f + 1) * kPerFloor; ++i)
      objects.push_back({{"template", "Enemy"},
                         {"position", {(i - f * kPerFloor) * kCrowdSpacing + 1, y + 1.01f}}});
  }
  return {{"objects", objects}};
}

// Bytes the heap holds now, from the allocator's own count (small blocks and mapped ones).
double heap_in_use() {
  struct mallinfo2 m = mallinfo2();
  return static_cast<double>(m.uordblks + m.hblkhd);
}

void BM_CrowdedEnemyFrame(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const double heap_before = heap_in_use();
  auto w = make_world(crowded_enemies(n), "crowd", kCrowdSettleFrames);
  const double heap = heap_in_use() - heap_before;
  run_frames(*w, state);
  int right = 0;
  for (engine::Component* c : w->components_of(engine::registry().find("EnemyPatrol")))
    right += static_cast<GroundPatrol*>(c)->moveRight;
  state.counters["per_enemy"] = benchmark::Counter(
      n, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["bytes"] = heap / n;
  state.counters["facing_right"] = static_cast<double>(right) / n;
}
BENCHMARK(BM_CrowdedEnemyFrame)
    ->ArgName("enemies")
    ->Arg(1000)
    ->Arg(10000)
    ->Iterations(300)
    ->Unit(benchmark::kMicrosecond);

void BM_RawBox2DCrowd(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const double heap_before = heap_in_use();
  auto crowd = std::make_unique<raw_crowd::Crowd>(n, kPerFloor, kCrowdSpacing);
  for (int i = 0; i < kCrowdSettleFrames; ++i) crowd->frame();
  const double heap = heap_in_use() - heap_before;
  for (auto _ : state) crowd->frame();
  state.counters["per_enemy"] = benchmark::Counter(
      n, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["bytes"] = heap / n;
  state.counters["facing_right"] = static_cast<double>(crowd->facing_right()) / n;
}
BENCHMARK(BM_RawBox2DCrowd)
    ->ArgName("walkers")
    ->Arg(1000)
    ->Arg(10000)
    ->Iterations(300)
    ->Unit(benchmark::kMicrosecond);

// --- scripted bodies, a few of which listen to contacts ---

// A script with a frame moment and nothing else.
class BenchWalker : public engine::Script {
 public:
  int32_t frames = 0;
  void on_frame() override { ++frames; }
};

// The same, and every contact moment.
class BenchListener : public BenchWalker {
 public:
  int32_t heard = 0;
  void on_collision_begin(const engine::Contact&) override { ++heard; }
  void on_collision_continue(const engine::Contact&) override { ++heard; }
  void on_collision_end(const engine::Contact&) override { ++heard; }
  void on_trigger_enter(const engine::Contact&) override { ++heard; }
  void on_trigger_stay(const engine::Contact&) override { ++heard; }
  void on_trigger_exit(const engine::Contact&) override { ++heard; }
};

nlohmann::json scripted_bodies(int n, int percent) {
  static bool registered = [] {
    register_game_once();
    engine::registry().add<BenchWalker>("BenchWalker");
    engine::registry().add<BenchListener>("BenchListener");
    return true;
  }();
  (void)registered;
  nlohmann::json objects = nlohmann::json::array();
  const int every = percent > 0 ? 100 / percent : 0;
  const int floors = (n + kPerFloor - 1) / kPerFloor;
  for (int f = 0; f < floors; ++f) {
    const float y = -10.0f * f;
    const float length = kPerFloor * kSpacing + 4;
    objects.push_back(floor_object(length / 2 - 2, y, length));
    for (int i = f * kPerFloor; i < n && i < (f + 1) * kPerFloor; ++i) {
      const bool listens = every > 0 && i % every == 0;
      objects.push_back({{"name", "body"},
                         {"position", {(i - f * kPerFloor) * kSpacing + 1, y + 1.0f}},
                         {"components",
                          {{{"class", "Body"}, {"fixedRotation", true}},
                           {{"class", "BoxCollider"}, {"size", {0.8, 0.8}}},
                           {{"class", listens ? "BenchListener" : "BenchWalker"}}}}});
    }
  }
  return {{"objects", objects}};
}

void BM_ScriptedBodies(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  auto w = make_world(scripted_bodies(n, static_cast<int>(state.range(1))), "bench");
  run_frames(*w, state);
  state.counters["per_object"] = benchmark::Counter(
      n, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ScriptedBodies)
    ->ArgNames({"objects", "listeners"})
    ->Args({10000, 0})
    ->Args({10000, 1})
    ->Iterations(300)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
