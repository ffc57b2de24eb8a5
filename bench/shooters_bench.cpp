// Shooters: a frame with 200 pooled projectiles in flight (and what it allocates), and a frame
// of the shooter gallery with every shooter firing, against the 16.7 ms of a 60 fps frame.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "count_allocations.h"
#include "engine/object/object.h"
#include "game/enemies/aiming_turret.h"
#include "game/enemies/arrows.h"
#include "game/enemies/radial_burst.h"
#include "game_world.h"

namespace {

constexpr float kFrame = 1.0f / 60;

// One fan of 200 pooled venom balls, fired again (untimed) before they expire. The pool has
// grown to its size during the warm-up, so the frames timed only move them.
void BM_PooledProjectilesInFlight(benchmark::State& state) {
  auto w = new_game_world();
  w->load_scene_text(R"({"objects": [
    {"name": "sounds", "components": [{"class": "SoundSource"}, {"class": "SoundManagers"}]},
    {"name": "pool", "components": [{"class": "boolet", "pooledBullet": "VenomBall"}]},
    {"name": "fan", "position": [0, 5], "components": [{"class": "fireboolets",
      "bulletsAmount": 199, "startAngels": 0, "endAngle": 360, "min": 1000, "max": 1000}]}]})",
                     "bench");
  w->step(kFrame);
  auto* fan = dynamic_cast<RadialBurst*>(w->find_component("fireboolets"));
  for (int warm = 0; warm < 3; ++warm) {  // two fans in flight at once at most: 400 in the pool
    fan->Fire();
    for (int i = 0; i < 200; ++i) w->step(kFrame);
  }
  size_t allocations = 0;
  int frame = 0;
  for (auto _ : state) {
    if (++frame % 200 == 0) {
      state.PauseTiming();
      fan->Fire();
      state.ResumeTiming();
    }
    const size_t before = g_allocations;
    w->step(kFrame);
    allocations += g_allocations - before;
  }
  state.counters["allocs_per_frame"] =
      static_cast<double>(allocations) / static_cast<double>(state.iterations());
  state.counters["in_flight"] = 200;
}
BENCHMARK(BM_PooledProjectilesInFlight)->Unit(benchmark::kMicrosecond);

// The shooter gallery with every shooter firing: the traps shoot as if the character stood in
// their zones, the switched turrets are on, the rock throwers throw; the self-timed spitter and
// the bolt launcher go on their own.
void BM_ShooterGalleryFrame(benchmark::State& state) {
  auto w = new_game_world();
  w->load_scene_now("shooter_gallery");
  w->step(kFrame);
  for (engine::Object* o : w->objects())
    if (o->name() == "turret" || o->name() == "turret2") o->set_active(true);
  for (engine::Component* c : w->components()) {
    if (auto* trap = dynamic_cast<ArrowShooter*>(c)) trap->shoot = true;
    if (auto* burst = dynamic_cast<RadialBurst*>(c); burst && burst->class_name() != "FireSplash")
      burst->Fire();
  }
  for (int i = 0; i < 180; ++i) w->step(kFrame);  // everything firing for three seconds
  std::map<std::string, int> shots;
  for (engine::Object* o : w->objects())
    if (o->active() && o->tag() == "RockBulets") ++shots[o->name()];
  for (const auto& [name, n] : shots) state.counters[name] = n;
  for (auto _ : state) {
    for (engine::Component* c : w->components())
      if (auto* trap = dynamic_cast<ArrowShooter*>(c)) trap->shoot = true;
    w->step(kFrame);
  }
  state.counters["objects"] = static_cast<double>(w->objects().size());
  state.counters["percent_of_60fps_frame"] = benchmark::Counter(
      1.0 / (60.0 * 100.0), benchmark::Counter::kIsIterationInvariantRate |
                                benchmark::Counter::kInvert);  // percent of 16.7 ms
}
BENCHMARK(BM_ShooterGalleryFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
