#pragma once
// The audio room's classes and system: sound sources, the mixer, and the audio back end.

namespace engine {

class Registry;
class World;

// Registers SoundSource and AudioMixer (a second call does nothing).
void register_audio_classes(Registry& registry);
// Installs the audio system: silent (recording what played) when `silent`, else SDL2_mixer
// (silent too when no audio device opens), with sound effects and music switched on or off.
// A second call does nothing.
void install_audio(World& world, bool silent, bool sound, bool music);

}  // namespace engine
