/*
 * Registers the audio components by name and chooses the back end that a world's audio system then
 * owns.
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
  // Finding SoundSource stands for both classes, since they are added together.
  if (registry.find("SoundSource")) return;
  registry.add<SoundSource>("SoundSource");
  registry.add<AudioMixer>("AudioMixer");
}

void install_audio(World& world, bool silent, bool sound, bool music,
                   const std::filesystem::path& record_to) {
  // Checked before a back end is made, so a repeated call opens no device and creates no
  // recording.
  if (world.system<AudioSystem>()) return;
  std::unique_ptr<AudioBackend> backend;
  if (!silent)
    backend = make_sdl_mixer_backend(sound, music);
  else if (!record_to.empty())
    backend = make_wav_recording_backend(sound, music, record_to);
  else
    backend = make_silent_backend();
  world.add_system(std::make_unique<AudioSystem>(world, std::move(backend)));
}

}  // namespace engine
