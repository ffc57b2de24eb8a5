/*
 * Makes the animation component classes known to a registry and gives a world its animation
 * system, each at most once.
 */
#include "engine/anim/anim_module.h"

#include <memory>

#include "engine/anim/animation_system.h"
#include "engine/anim/animator.h"
#include "engine/anim/clip_animation.h"
#include "engine/object/registry.h"
#include "engine/scene/world.h"

namespace engine {

void register_anim_classes(Registry& registry) {
  // One name stands for both, as they are added together.
  if (registry.find("Animator")) return;
  registry.add<Animator>("Animator");
  registry.add<ClipAnimation>("ClipAnimation");
}

void install_animation(World& world) {
  if (world.system<AnimationSystem>()) return;
  world.add_system(std::make_unique<AnimationSystem>(world.data_dir()));
}

}  // namespace engine
