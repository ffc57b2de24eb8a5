#pragma once
// The audio room's classes and system: sound sources, the mixer, and the audio back end.

#include <filesystem>

namespace engine {

class Registry;
class World;

// Registers SoundSource and AudioMixer (a second call does nothing).
void register_audio_classes(Registry& registry);
// Installs the audio system: silent (recording what played) when `silent`, else SDL2_mixer
// (silent too when no audio device opens), with sound effects and music switched on or off.
// With record_to, a silent world mixes its audio in software into that WAV file instead
// (completed by AudioSystem::finish); throws DataError when the file cannot be created.
// A second call does nothing.
void install_audio(World& world, bool silent, bool sound, bool music,
                   const std::filesystem::path& record_to = {});

}  // namespace engine
