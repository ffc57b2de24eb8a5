/*
 * Registers the two sandbox scripts under their class names, the way the player classes are.
 */
#include "engine/object/registry.h"
#include "game/game_classes.h"
#include "game/sandbox/sandbox_progress.h"
#include "game/sandbox/sandbox_start.h"

void register_sandbox_classes(engine::Registry& registry) {
  registry.add<sandboxProgress>("sandboxProgress");
  registry.add<sandboxStart>("sandboxStart");
}
