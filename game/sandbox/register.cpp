/*
 * Ties the two sandbox script names to their classes, spelled alike in both places.
 */
#include "game/sandbox/register.h"

#include "engine/object/registry.h"
#include "game/sandbox/sandbox_progress.h"
#include "game/sandbox/sandbox_start.h"

void register_sandbox_classes(engine::Registry& registry) {
  registry.add<sandboxProgress>("sandboxProgress");
  registry.add<sandboxStart>("sandboxStart");
}
