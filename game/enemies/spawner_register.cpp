/*
 * Passes the registry on to register_enemy_spawners, which adds the spawner classes.
 */
#include "game/core/game_classes.h"
#include "game/enemies/enemy_spawner.h"

void register_enemy_spawner_classes(engine::Registry& registry) {
  register_enemy_spawners(registry);
}
