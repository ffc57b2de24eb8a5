/*
 * Adds the two level managers, the scripts of players_spawns.h and sandboxProgress to the given
 * registry, each under a string equal to its class name.
 */
#include "engine/object/registry.h"
#include "game/core/game_classes.h"
#include "game/level/level_manager.h"
#include "game/level/level_manager2.h"
#include "game/level/players_spawns.h"
#include "game/level/sandbox_progress.h"

void register_level_classes(engine::Registry& registry) {
  registry.add<LevelManager>("LevelManager");
  registry.add<LevelManagers2>("LevelManagers2");
  registry.add<PlayersSpawns>("PlayersSpawns");
  registry.add<respawnEnemy>("respawnEnemy");
  registry.add<sandboxProgress>("sandboxProgress");
}
