/*
 * Enters the core scripts in the registry by name.
 */
#include "game/core/register.h"

#include "engine/object/registry.h"
#include "game/core/call_on_enter.h"
#include "game/core/play_sound.h"
#include "game/core/save.h"
#include "game/core/score.h"
#include "game/core/sound_service.h"

void register_core_classes(engine::Registry& registry) {
  registry.add<Score>("Score");
  registry.add<Save>("Save");
  registry.add<saveManagers>("saveManagers");
  // The registered name differs from the C++ class name here, so a search for one does not find
  // the other.
  registry.add<SoundService>("SoundManagers");
  registry.add<playsound>("playsound");
  registry.add<SoundPlay>("SoundPlay");
  registry.add<CallOnEnter>("CallOnEnter");
}
