/*
 * Registers the score script and the two save scripts, each under its own C++ class name.
 */
#include "engine/object/registry.h"
#include "game/core/game_classes.h"
#include "game/core/save.h"
#include "game/core/score.h"

void register_counter_classes(engine::Registry& registry) {
  registry.add<Score>("Score");
  registry.add<Save>("Save");
  registry.add<saveManagers>("saveManagers");
}
