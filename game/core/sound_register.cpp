/*
 * Registers the sound service and the two small sound scripts, each under its C++ class name.
 */
#include "engine/object/registry.h"
#include "game/core/game_classes.h"
#include "game/core/play_sound.h"
#include "game/core/sound_managers.h"

void register_sound_classes(engine::Registry& registry) {
  registry.add<SoundManagers>("SoundManagers");
  registry.add<playsound>("playsound");
  registry.add<SoundPlay>("SoundPlay");
}
