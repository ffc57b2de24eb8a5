/*
 * Passes the registry straight on to register_item_spawners and adds nothing itself.
 */
#include "game/core/game_classes.h"
#include "game/pickups/item_spawners.h"

void register_item_spawner_classes(engine::Registry& registry) {
  register_item_spawners(registry);
}
