// Memory over a long session: seeded random taps and key presses, headless, from the title
// through whatever menus and levels they reach (a quit starts the title again), two million
// frames by default (about nine hours of play). Random presses rarely finish a level, so every
// 20,000 frames the session also goes to a scene of the list drawn at random, as a door to
// anywhere would: every scene is visited many times. Resident memory is printed every 100,000
// frames with the scene showing, and the counters give it at the first level visited, at the
// end, and the growth between them. With drawn:1 every 20th frame is also drawn at 640 x 360
// on the software renderer, as a window would, so the drawing's caches (textures, text, scaled
// copies, fonts) take part:
//
//   ./build/bench/memory_bench                                  both runs (minutes)
//   ./build/bench/memory_bench --benchmark_filter=drawn:0       headless only
//
// It measures, it does not time: one iteration each. Every cache of art, text, templates and
// sounds has a bound (the rooms' READMEs give them), so the growth stays under a few MB.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "engine/render/offscreen.h"
#include "engine/render/presentation_module.h"
#include "engine/render/presentation_system.h"
#include "engine/store/store.h"
#include "engine/time/random.h"
#include "engine/ui/on_screen_controls.h"
#include "engine/ui/pointers.h"
#include "game_world.h"

namespace {

// Resident memory of this process, in MB.
double resident_mb() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return double(resident) * double(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// A player who does not know the game: now and then a finger on a random spot of the screen
// for a few frames, a random button held for a few frames, the stick pushed a random way.
class RandomPlayer {
 public:
  explicit RandomPlayer(uint64_t seed) : rng_(seed) {}

  void before_frame(engine::World& world, engine::Pointers& pointers) {
    engine::Input& input = world.input();
    // Back on the title quits the game; the player rarely wants that.
    const bool on_title = world.scene().build_index == 0;
    if (engine::Presentation* screen = engine::presentation(world)) {
      const int w = screen->screen_width(), h = screen->screen_height();
      pointers.set_screen(w, h);
      if (finger_frames_ > 0 && --finger_frames_ == 0) {
        pointers.up(world, 1, finger_);
      } else if (finger_frames_ == 0 && chance(1.0 / 20)) {
        finger_ = {float(uniform(0, w - 1)), float(uniform(0, h - 1))};
        finger_frames_ = uniform(1, 8);
        input.set_last_device(engine::InputSource::Touch);  // as a finger on a window does
        pointers.down(world, 1, finger_);
      }
      if (engine::OnScreenControls* controls = engine::on_screen_controls(world))
        pointers.feed(world, *controls);
    }
    if (button_frames_ > 0 && --button_frames_ == 0)
      input.set_button(engine::InputSource::Timeline, button_, false);
    if (button_frames_ == 0 && chance(1.0 / 15)) {
      // Back and pause less often than the rest, or nothing gets far.
      static const char* const kButtons[] = {"Jump",  "Submit", "Start",  "Fire1", "Fire2",
                                             "Fire3", "Jump",   "Submit", "Cancel"};
      button_ = kButtons[uniform(0, int(std::size(kButtons)) - 1)];
      if (on_title && button_ == "Cancel" && !chance(0.01)) button_ = "Submit";
      button_frames_ = uniform(1, 10);
      input.set_button(engine::InputSource::Timeline, button_, true);
    }
    if (chance(1.0 / 30)) {
      input.set_axis(engine::InputSource::Timeline, chance(0.5) ? "Horizontal" : "Vertical",
                     float(uniform(-1, 1)));
    }
  }

  // A scene of the list, drawn at random.
  std::string any_scene(engine::World& world) {
    const auto& names = world.scene_list().names();
    return names[size_t(uniform(0, int(names.size()) - 1))];
  }

 private:
  bool chance(double p) { return std::bernoulli_distribution(p)(rng_); }
  int uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

  std::mt19937_64 rng_;
  engine::Vec2 finger_;
  int finger_frames_ = 0;
  std::string button_;
  int button_frames_ = 0;
};

bool is_level(const std::string& scene) {
  // The title, the menus, the map and the title cards are not levels.
  for (const char* screen : {"Menu", "Game-Menu", "Level-Select", "Level_Screen", "gamedone"})
    if (scene.rfind(screen, 0) == 0) return false;
  return true;
}

void BM_RandomPlay(benchmark::State& state) {
  const int frames = static_cast<int>(state.range(0));
  const bool drawn = state.range(1) != 0;
  for (auto _ : state) {
    auto world = new_level_world();
    // Every planet open.
    for (const char* key : {"Level1", "Level2", "Level3", "Level4"})
      engine::progress_store().set(key, 1);
    engine::shared_random().reseed(1);
    const std::string title = *world->scene_list().name_at(0);
    world->load_scene_now(title);
    RandomPlayer player(1);
    std::unique_ptr<engine::OffscreenCanvas> canvas;
    if (drawn) canvas = std::make_unique<engine::OffscreenCanvas>(*world, 640, 360);
    engine::Pointers pointers;
    double first_level = 0;
    int first_level_frame = 0, scenes = 0, quits = 0;
    std::string scene;
    std::fprintf(stderr, "frame 0: %s, %.1f MB\n", title.c_str(), resident_mb());
    for (int frame = 1; frame <= frames; ++frame) {
      player.before_frame(*world, pointers);
      if (frame % 20000 == 0) world->request_scene(player.any_scene(*world));
      world->step(1.0f / 60);
      if (canvas && frame % 20 == 0) canvas->draw();
      if (world->quit_requested()) {
        // The game is started again in the same process: what process state holds (the store,
        // the art read) stays, as it would in a program that did not end.
        ++quits;
        canvas.reset();
        world = std::make_unique<engine::World>(ORBIT_ASSETS_DIR);
        engine::install_systems(*world, engine::WorldSetup{});
        world->load_scene_now(title);
        if (drawn) canvas = std::make_unique<engine::OffscreenCanvas>(*world, 640, 360);
        pointers.reset();
      }
      if (world->scene().name != scene) {
        scene = world->scene().name;
        ++scenes;
        if (first_level == 0 && is_level(scene)) {
          first_level = resident_mb();
          first_level_frame = frame;
          std::fprintf(stderr, "frame %d: first level %s, %.1f MB\n", frame, scene.c_str(),
                       first_level);
        }
      }
      if (frame % 100000 == 0)
        std::fprintf(stderr, "frame %d: %s, %.1f MB\n", frame, scene.c_str(), resident_mb());
    }
    const double end = resident_mb();
    state.counters["first_level_MB"] = first_level;
    state.counters["first_level_frame"] = first_level_frame;
    state.counters["end_MB"] = end;
    state.counters["growth_MB"] = first_level > 0 ? end - first_level : 0;
    state.counters["scene_changes"] = scenes;
    state.counters["quits"] = quits;
  }
}
BENCHMARK(BM_RandomPlay)
    ->ArgNames({"frames", "drawn"})
    ->Args({2000000, 0})
    ->Args({2000000, 1})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
