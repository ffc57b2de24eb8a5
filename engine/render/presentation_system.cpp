#include "engine/render/presentation_system.h"

#include <algorithm>

#include "engine/app/modules.h"
#include "engine/object/object.h"
#include "engine/render/particle_effect.h"
#include "engine/render/touch_art.h"
#include "engine/scene/world.h"

namespace engine {

Presentation::Presentation(World& world, const WorldSetup& setup)
    : art_(world.data_dir() / "sprites"),
      settings_(load_input_settings(world.data_dir() / "settings" / "input.json")),
      headless_(setup.headless) {
  touch_.set_settings(settings_.touch);
  touch_.set_screen(width_, height_);
  add_touch_art(art_);
}

void Presentation::set_screen_size(int width, int height) {
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
  touch_.set_screen(width_, height_);
}

void Presentation::end_of_frame_updates(World& world) {
  float dt = world.clock().delta();
  if (!particle_class_) particle_class_ = registry().find<ParticleEffect>();
  // By index, not by range: advancing never adds effects, but stay safe if it ever does.
  const std::vector<Component*>& effects = world.components_of(particle_class_);
  for (size_t i = 0; i < effects.size(); ++i)
    if (auto* p = static_cast<ParticleEffect*>(effects[i]); p->is_playing() && p->object().active())
      p->advance(dt);
}

Presentation* presentation(World& world) {
  return world.system<Presentation>();
}

}  // namespace engine
