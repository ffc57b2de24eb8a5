// Feeds arbitrary bytes to the scene and template loader as JSON text. A rejected input must be
// a DataError with a message; any other exception, a crash or a sanitizer report is a fault.
// A scene that loads is run for one frame, so half-built objects would show up too.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/app/modules.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/process.h"
#include "engine/object/registry.h"
#include "engine/scene/scene_parser.h"
#include "engine/scene/world.h"

namespace {

void expect_message(const engine::DataError& e) {
  if (e.what()[0] == '\0') std::abort();
}

engine::World* g_world = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::set_log_to_stderr(false);
  engine::register_engine_classes(engine::registry());
  // One world for every input (making one draws the built-in art, far too slow per input);
  // each input replaces the scene, so a crash still replays from its input alone.
  g_world = new engine::World(ORBIT_ASSETS_DIR);
  engine::install_systems(*g_world, engine::WorldSetup{});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  engine::process().reset();
  engine::clear_log_lines();
  engine::World& world = *g_world;

  try {
    world.load_scene_text(text, "fuzz.json");
    world.step(1.0f / 60.0f);
  } catch (const engine::DataError& e) {
    expect_message(e);
  }
  try {
    engine::parse_template(
        text, "templates/fuzz.json", "fuzz",
        [&world](std::string_view name, bool) -> const engine::Template& {
          return world.get_template(name);
        },
        world.data_dir());
  } catch (const engine::DataError& e) {
    expect_message(e);
  }
  return 0;
}
