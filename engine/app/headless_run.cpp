#include "engine/app/headless_run.h"

#include <optional>

#include "engine/app/dump.h"
#include "engine/base/error.h"
#include "engine/input/timeline.h"
#include "engine/render/presentation_module.h"
#include "engine/scene/world.h"

namespace engine {

void run_headless(World& world, const RunOptions& o,
                  const std::function<void(nlohmann::json&)>& dump_counters) {
  // The timeline is read before the scene so that a typo in it costs no load.
  std::optional<Timeline> timeline;
  if (!o.input.empty()) timeline = Timeline::load(o.input);
  world.load_scene_now(o.scene);

  const float dt = static_cast<float>(1.0 / o.fps);
  for (int frame = 1; frame <= o.frames; ++frame) {
    if (timeline) timeline->apply(frame, world.input());
    world.step(dt);
    if (frame == o.screenshot_frame && !save_screenshot(world, o.screenshot))
      throw DataError(o.screenshot.string(), "", "cannot write the screenshot");
    if (world.quit_requested()) break;
  }
  if (!o.dump.empty()) write_dump(o.dump, make_dump(world, dump_counters));
}

}  // namespace engine
