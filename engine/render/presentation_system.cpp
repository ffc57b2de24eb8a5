/*
 * Holds the screen size and, at the end of each frame, advances the playing particle effects by
 * the clock's delta. Effects on inactive objects are skipped, so their particles freeze and go on
 * from there once the object is active again.
 */
#include "engine/render/presentation_system.h"

#include <algorithm>

#include "engine/object/object.h"
#include "engine/render/particle_effect.h"
#include "engine/scene/world.h"

namespace engine {

Presentation::Presentation(World& world) : art_(world.data_dir() / "sprites") {}

void Presentation::set_screen_size(int width, int height) {
  // Sizes of 0 or less become 1, so dividing by them stays possible.
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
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
