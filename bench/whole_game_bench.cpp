// The whole game's winning run (tests/playthroughs/full_game.timeline) played headless in this
// process, from the first scene of the list and an empty store, as the end-to-end test replays
// it with the program: its wall time, the frames it takes, the peak resident memory, and the
// slowest scene change on the way (the frame in which a scene was read and built). And each
// level of the list loaded on its own, so the slowest one stands out:
//
//   ./build/bench/whole_game_bench
//   ./build/bench/whole_game_bench --benchmark_filter=WholeGame
//
// The run measures, it does not repeat: one iteration.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "engine/input/timeline.h"
#include "engine/store/store.h"
#include "engine/time/random.h"
#include "game_world.h"

namespace {

const std::string kRun =
    std::string(ORBIT_ASSETS_DIR) + "/../tests/playthroughs/full_game.timeline";

double peak_resident_mb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

void BM_WholeGame(benchmark::State& state) {
  for (auto _ : state) {
    auto w = new_game_world();
    engine::set_progress_store(std::make_unique<engine::MemoryStore>());
    engine::shared_random().reseed(0);  // as a headless run without --seed
    engine::Timeline run = engine::Timeline::load(kRun);
    int last = 0;
    for (const engine::TimelineEvent& e : run.events()) last = std::max(last, e.frame);
    using clock = std::chrono::steady_clock;
    const auto start = clock::now();
    w->load_scene_now(w->scene_list().names().front());
    double slowest_ms = 0;
    std::string slowest;
    const int frames = last + 25 * 60;  // the completion screen holds its message 17 s
    for (int frame = 1; frame <= frames; ++frame) {
      run.apply(frame, w->input());
      const size_t entered = w->scenes_entered().size();
      const auto before = clock::now();
      w->step(1 / 60.0f);
      if (w->scenes_entered().size() != entered) {
        const double ms = std::chrono::duration<double, std::milli>(clock::now() - before).count();
        if (ms > slowest_ms) slowest_ms = ms, slowest = w->scene().name;
      }
    }
    const double seconds = std::chrono::duration<double>(clock::now() - start).count();
    state.counters["frames"] = frames;
    state.counters["wall_s"] = seconds;
    state.counters["game_minutes"] = frames / 60.0 / 60.0;
    state.counters["scenes"] = static_cast<double>(w->scenes_entered().size());
    state.counters["slowest_change_ms"] = slowest_ms;
    state.counters["peak_rss_mb"] = peak_resident_mb();
    state.SetLabel("ended in " + w->scene().name + ", slowest change into " + slowest);
  }
}
BENCHMARK(BM_WholeGame)->Iterations(1)->Unit(benchmark::kSecond);

// One level of the list read and built, the store holding what a new game writes.
void BM_LoadLevel(benchmark::State& state) {
  auto w = new_level_world();
  const auto& names = w->scene_list().names();
  const size_t i = static_cast<size_t>(state.range(0));
  if (i >= names.size()) {
    state.SkipWithError("no such scene");
    return;
  }
  for (auto _ : state) w->load_scene_now(names[i]);
  state.SetLabel(names[i]);
}

// Every level scene of the list: those that place the level template's manager.
void level_indices(benchmark::internal::Benchmark* b) {
  auto w = new_game_world();
  const auto& names = w->scene_list().names();
  for (size_t i = 0; i < names.size(); ++i) {
    const std::string& n = names[i];
    if (n == "main" || n.rfind("level_", 0) == 0 || n.rfind("boss_level_", 0) == 0 ||
        n.rfind("Boss_level_", 0) == 0)
      b->Arg(static_cast<int>(i));
  }
}
BENCHMARK(BM_LoadLevel)->Apply(level_indices)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
