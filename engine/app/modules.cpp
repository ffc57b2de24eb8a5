#include "engine/app/modules.h"

#include "engine/ads/ads_module.h"
#include "engine/anim/anim_module.h"
#include "engine/app/window_loop.h"
#include "engine/audio/audio_module.h"
#include "engine/input/key_bindings.h"
#include "engine/map/map_module.h"
#include "engine/physics/physics_module.h"
#include "engine/render/presentation_module.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_module.h"

namespace engine {

void register_engine_classes(Registry& registry) {
  static bool done = false;
  if (done) return;
  done = true;
  register_physics_classes(registry);
  register_presentation_classes(registry);
  register_ui_classes(registry);
  register_anim_classes(registry);
  register_audio_classes(registry);
  register_ads_classes(registry);
}

void install_systems(World& world, const WorldSetup& setup) {
  install_physics(world);
  // Read before any device opens: a broken file stops the run first.
  world.input().set_settings(load_input_settings(world.data_dir() / "settings" / "input.json"));
  // Animation and audio before drawing: drawing shows the frame the animators have just posed.
  install_animation(world);
  // A window run without a display ends at once with one line; opening the sound device first
  // would only add the device's own noise to it.
  install_audio(world, setup.headless || !display_present(), setup.sound, setup.music,
                setup.headless ? setup.audio_out : std::filesystem::path());
  install_presentation(world);
  install_ui(world, world.input().settings().touch);
  install_ads(world);
  install_maps(world);
}

}  // namespace engine
