// Interface cost: N buttons on screen (a HUD grown large) with a panel of four buttons up or
// down. "frame" is one world frame (the focus system reads the input, scans the panels and the
// buttons' shortcuts); "draw" paints the interface headless, where every element outside the
// panel asks whether the panel hides it.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/app/modules.h"
#include "engine/base/log.h"
#include "engine/base/process.h"
#include "engine/object/registry.h"
#include "engine/render/offscreen.h"
#include "engine/scene/world.h"

namespace {

std::string scene(int buttons) {
  std::string s = R"({"objects": [{"name": "cam", "components": [{"class": "Camera"}]},)";
  for (int i = 0; i < buttons; ++i)
    s += R"({"name": "b)" + std::to_string(i) +
         R"(", "components": [{"class": "Button", "color": [0.2, 0.2, 0.4, 1], "shortcut": "Fire1",
         "anchor": "top-left", "offset": [)" +
         std::to_string(10 + (i % 20) * 60) + ", " + std::to_string(-10 - (i / 20) * 50) +
         R"(], "size": [50, 40]}, {"class": "Label", "text": "B", "anchor": "top-left",
         "offset": [)" +
         std::to_string(10 + (i % 20) * 60) + ", " + std::to_string(-10 - (i / 20) * 50) +
         R"(], "size": [50, 40]}]},)";
  s += R"({"name": "menu", "active": false, "components": [{"class": "Panel"}], "children": [)";
  for (int i = 0; i < 4; ++i)
    s += std::string(i ? "," : "") + R"({"name": "m)" + std::to_string(i) +
         R"(", "components": [{"class": "Button", "color": [0.3, 0.3, 0.6, 1], "offset": [0, )" +
         std::to_string(100 - i * 70) + R"(], "size": [300, 60]}]})";
  return s + "]}]}";
}

// A world holding the scene, one frame in, with the menu up or down.
std::unique_ptr<engine::World> make_world(int buttons, bool panel_up) {
  engine::set_log_to_stderr(false);
  engine::process().reset();
  engine::register_engine_classes(engine::registry());
  auto world = std::make_unique<engine::World>(ORBIT_ASSETS_DIR);
  engine::install_systems(*world, engine::WorldSetup{});
  world->load_scene_text(scene(buttons));
  for (engine::Object* o : world->objects())
    if (o->name() == "menu") o->set_active(panel_up);
  world->step(1.0f / 60);
  return world;
}

void ui_frame(benchmark::State& state) {
  auto world = make_world(int(state.range(0)), state.range(1) != 0);
  for (auto _ : state) world->step(1.0f / 60);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void ui_draw(benchmark::State& state) {
  auto world = make_world(int(state.range(0)), state.range(1) != 0);
  engine::OffscreenCanvas canvas(*world, 960, 540);
  for (auto _ : state) canvas.draw();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK(ui_frame)->ArgsProduct({{20, 200}, {0, 1}})->ArgNames({"buttons", "panel"});
BENCHMARK(ui_draw)->ArgsProduct({{20, 200}, {0, 1}})->ArgNames({"buttons", "panel"});
BENCHMARK_MAIN();
