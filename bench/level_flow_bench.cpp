// Level-flow costs: a frame with checkpoints (each starts a half-second mute sequence every
// frame, so about thirty of them are alive per checkpoint), a frame of a planet's parallax
// background following a moving camera, and loading the title, the map and a title card.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "game_world.h"

namespace {

std::unique_ptr<engine::World> make_world(const std::string& scene) {
  auto w = new_game_world();
  w->load_scene_text(scene, "bench");
  return w;
}

void BM_Checkpoints(benchmark::State& state) {
  std::string objects;
  for (int i = 0; i < state.range(0); ++i)
    objects += R"({"template": "Checkpoint", "position": [)" + std::to_string(i * 5) + R"(, 0]},)";
  auto w = make_world(R"({"objects": [)" + objects + R"({"name": "level"}]})");
  for (int i = 0; i < 60; ++i) w->step(1 / 60.0f);  // the sequences reach their steady count
  for (auto _ : state) w->step(1 / 60.0f);
}
BENCHMARK(BM_Checkpoints)->Arg(1)->Arg(8)->Arg(32);

void BM_ParallaxFollow(benchmark::State& state) {
  auto w = make_world(R"({"objects": [
    {"name": "camera", "position": [0, 0, -10], "components": [{"class": "Camera"}],
     "children": [{"template": "Parallax_forest", "override": [
       {"at": "sky", "class": "Paralaxefect", "cam": "camera"},
       {"at": "hills", "class": "Paralaxefect", "cam": "camera"},
       {"at": "near", "class": "Paralaxefect", "cam": "camera"}]}]}]})");
  engine::Object* cam = w->find_object("camera");
  float x = 0;
  for (auto _ : state) {
    x += 0.1f;
    cam->set_position({x, 0, -10});
    w->step(1 / 60.0f);
  }
}
BENCHMARK(BM_ParallaxFollow);

// Loading one of the flow's scenes from its file, as a scene change does.
void BM_LoadFlowScene(benchmark::State& state, const char* scene) {
  auto w = make_world(R"({"objects": []})");
  for (auto _ : state) {
    w->load_scene_now(scene);
    w->step(1 / 60.0f);
  }
}
BENCHMARK_CAPTURE(BM_LoadFlowScene, Menu, "Menu")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LoadFlowScene, LevelSelect, "Level-Select")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LoadFlowScene, TitleCard, "Level_Screen_2-3")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
