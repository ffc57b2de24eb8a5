#pragma once
// The animation room's classes and system: animators, clip animations, and the animation
// system that advances them after the frame moments.

namespace engine {

class Registry;
class World;

// Registers Animator and ClipAnimation (a second call does nothing).
void register_anim_classes(Registry& registry);
// Installs the animation system (a second call does nothing).
void install_animation(World& world);

}  // namespace engine
