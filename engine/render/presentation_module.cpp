#include "engine/render/presentation_module.h"

#include <exception>

#include "engine/app/modules.h"
#include "engine/audio/audio_anim_module.h"
#include "engine/base/log.h"
#include "engine/object/registry.h"
#include "engine/render/camera.h"
#include "engine/render/offscreen.h"
#include "engine/render/particle_effect.h"
#include "engine/render/presentation_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/window_loop.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_focus.h"

namespace engine {

void register_presentation_classes(Registry& registry) {
  if (!registry.find("SpriteRenderer")) {
    registry.add<Camera>("Camera");
    registry.add<SpriteRenderer>("SpriteRenderer");
    registry.add<ParticleEffect>("ParticleEffect");
    registry.add<Image>("Image");
    registry.add<Label>("Label");
    registry.add<Slider>("Slider");
    registry.add<Button>("Button");
    registry.add<Panel>("Panel");
    registry.add<InputButton>("InputButton");
  }
  register_audio_anim_classes(registry);
}

void install_presentation(World& world, const WorldSetup& setup) {
  // Animation and audio first: drawing shows the frame the animators have just posed. A window
  // run without a display ends at once with one line; opening the sound device first would
  // only add the device's own noise to it.
  WorldSetup audio_setup = setup;
  if (!setup.headless && !display_present()) audio_setup.headless = true;
  install_audio_anim(world, audio_setup);
  if (!world.system<Presentation>()) world.add_system(std::make_unique<Presentation>(world, setup));
  if (!world.system<UiFocus>()) world.add_system(std::make_unique<UiFocus>());
}

bool save_screenshot(World& world, const std::filesystem::path& file) {
  Presentation* p = presentation(world);
  if (!p) {
    log_line(file.string() + ": no screenshot: the world has no presentation system");
    return false;
  }
  return save_screenshot(world, file, p->screen_width(), p->screen_height());
}

bool save_screenshot(World& world, const std::filesystem::path& file, int width, int height) {
  try {
    OffscreenCanvas canvas(world, width, height);
    canvas.draw();
    return canvas.save_png(file);
  } catch (const std::exception& e) {
    log_line(file.string() + ": no screenshot: " + e.what());
    return false;
  }
}

int run_windowed(World& world, const RunOptions& options) {
  return run_window_loop(world, options);
}

}  // namespace engine
