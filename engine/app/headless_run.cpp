#include "engine/app/headless_run.h"

#include <optional>

#include "engine/app/dump.h"
#include "engine/app/output_file.h"
#include "engine/audio/audio_system.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/input/timeline.h"
#include "engine/render/presentation_module.h"
#include "engine/render/presentation_system.h"
#include "engine/scene/world.h"
#include "engine/ui/on_screen_controls.h"
#include "engine/ui/pointers.h"

namespace engine {

void run_headless(World& world, const RunOptions& o,
                  const std::function<void(nlohmann::json&)>& dump_counters) {
  // The timeline and the files to write are checked before the scene, so a typo costs no load.
  std::optional<Timeline> timeline;
  if (!o.input.empty()) timeline = Timeline::load(o.input);
  if (!o.dump.empty()) check_output_file(o.dump, "the dump");
  if (!o.screenshot.empty()) check_output_file(o.screenshot, "the screenshot");
  world.load_scene_now(o.scene);

  // Timeline touches press the screen as one finger would, on a screen of the drawing's size.
  Presentation* screen = presentation(world);
  OnScreenControls* controls = on_screen_controls(world);
  Pointers pointers;
  bool touched = false;
  bool finger_down = false;
  auto on_touch = [&](const TimelineEvent& e) {
    if (!screen) return;
    pointers.set_screen(screen->screen_width(), screen->screen_height());
    const Vec2 px{e.x * screen->screen_width(), e.y * screen->screen_height()};
    touched = true;
    if (e.kind == TimelineEvent::Kind::TouchDown) {
      // A finger on the screen, on the controls or on a button: touch is the device in use.
      world.input().set_last_device(InputSource::Touch);
      if (finger_down)
        pointers.move(world, 1, px);
      else
        pointers.down(world, 1, px);
      finger_down = true;
    } else if (finger_down) {
      pointers.up(world, 1, px);
      finger_down = false;
    }
  };

  const float dt = static_cast<float>(1.0 / o.fps);
  for (int frame = 1; frame <= o.frames; ++frame) {
    if (timeline) timeline->apply(frame, world.input(), on_touch);
    if (touched && controls) pointers.feed(world, *controls);
    world.step(dt);
    if (frame == o.screenshot_frame) {
      // The failure is the run's one error line; the drawing room's log line stays off screen.
      const bool echo = set_log_to_stderr(false);
      const bool saved = o.whole_level ? save_level_picture(world, o.screenshot, 8)
                                       : save_screenshot(world, o.screenshot);
      set_log_to_stderr(echo);
      if (!saved) throw DataError(o.screenshot.string(), "", "cannot write the screenshot");
    }
    if (world.quit_requested()) break;
  }
  if (auto* audio = world.system<AudioSystem>()) audio->finish();
  if (!o.dump.empty()) write_dump(o.dump, make_dump(world, dump_counters));
}

}  // namespace engine
