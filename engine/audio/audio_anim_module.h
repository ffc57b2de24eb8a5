#pragma once
// The animation and audio rooms: their component classes and their world systems.

namespace engine {

class Registry;
class World;
struct WorldSetup;

// Registers Animator, ClipAnimation, SoundSource and AudioMixer (a second call does nothing).
void register_audio_anim_classes(Registry& registry);
// Installs the animation system and the audio system: silent when setup.headless, else
// SDL2_mixer (silent too when no audio device opens). A second call does nothing.
void install_audio_anim(World& world, const WorldSetup& setup);

}  // namespace engine
