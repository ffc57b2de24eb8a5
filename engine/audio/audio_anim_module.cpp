/*
 * Registers the animation and sound component classes and adds the matching systems to a world,
 * each step guarded by one marker that stands for its whole set.
 */
#include "engine/audio/audio_anim_module.h"

#include "engine/anim/animation_system.h"
#include "engine/anim/animator.h"
#include "engine/anim/clip_animation.h"
#include "engine/app/modules.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/sound_source.h"
#include "engine/object/registry.h"
#include "engine/scene/world.h"

namespace engine {

void register_audio_anim_classes(Registry& registry) {
  // Animator stands for all four names; the others are not checked.
  if (registry.find("Animator")) return;
  registry.add<Animator>("Animator");
  registry.add<ClipAnimation>("ClipAnimation");
  registry.add<SoundSource>("SoundSource");
  registry.add<AudioMixer>("AudioMixer");
}

void install_audio_anim(World& world, const WorldSetup& setup) {
  // AudioSystem stands for both systems here.
  if (world.system<AudioSystem>()) return;
  world.add_system(std::make_unique<AnimationSystem>(world.data_dir()));
  world.add_system(std::make_unique<AudioSystem>(
      world,
      setup.headless ? make_silent_backend() : make_sdl_mixer_backend(setup.sound, setup.music)));
}

}  // namespace engine
