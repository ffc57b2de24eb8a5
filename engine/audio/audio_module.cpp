/*
 * Registers the sound classes and gives a world its audio system, choosing the back end by the
 * silent flag.
 */
#include "engine/audio/audio_module.h"

#include <memory>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/sound_source.h"
#include "engine/object/registry.h"
#include "engine/scene/world.h"

namespace engine {

void register_audio_classes(Registry& registry) {
  // SoundSource stands for both classes.
  if (registry.find("SoundSource")) return;
  registry.add<SoundSource>("SoundSource");
  registry.add<AudioMixer>("AudioMixer");
}

void install_audio(World& world, bool silent, bool sound, bool music) {
  // Returns before a second back end is made.
  if (world.system<AudioSystem>()) return;
  world.add_system(std::make_unique<AudioSystem>(
      world, silent ? make_silent_backend() : make_sdl_mixer_backend(sound, music)));
}

}  // namespace engine
