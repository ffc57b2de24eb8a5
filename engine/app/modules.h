#pragma once
// The engine rooms that bring classes and systems (physics, animation, audio, drawing, the
// interface, advertising), put together. Tests and the program call these the same way.

#include <filesystem>

namespace engine {

class Registry;
class World;

struct WorldSetup {
  bool headless = true;             // no window; silent audio that records what played
  bool sound = true;                // --disable-sound turns sound effects off
  bool music = true;                // --disable-music
  std::filesystem::path audio_out;  // headless: mix the audio into this WAV file
};

// Registers every engine component class (once per process; later calls do nothing).
void register_engine_classes(Registry& registry);
// Installs the systems a world runs (physics, animation, audio, drawing, the interface and the
// on-screen controls, adverts). Throws DataError when assets/settings/ holds a broken file.
void install_systems(World& world, const WorldSetup& setup);

}  // namespace engine
