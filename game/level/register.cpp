#include "engine/object/registry.h"
#include "game/game_classes.h"
#include "game/level/checkpoints.h"
#include "game/level/doors.h"
#include "game/level/level_manager.h"
#include "game/level/level_manager2.h"
#include "game/level/players_spawns.h"

void register_level_classes(engine::Registry& registry) {
  registry.add<LevelManager>("LevelManager");
  registry.add<LevelManagers2>("LevelManagers2");
  registry.add<PlayersSpawns>("PlayersSpawns");
  registry.add<respawnEnemy>("respawnEnemy");
  registry.add<ChekPoint>("ChekPoint");
  registry.add<chekPoint2>("chekPoint2");
  registry.add<gamemaster>("gamemaster");
  register_exit_doors(registry);
}
