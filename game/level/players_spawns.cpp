#include "game/level/players_spawns.h"

#include <filesystem>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "game/core/random_spawn.h"

void PlayersSpawns::on_init() {
  schedule("SpawnPlayer", kSpawnDelay);
}

void PlayersSpawns::SpawnPlayer() {
  copy_at_random_point(world(), playerspawn, spawnPoins);
}

void PlayersSpawns::describe(engine::ClassBuilder<PlayersSpawns>& c) {
  c.field("spawnPoins", &PlayersSpawns::spawnPoins)
      .field("playerspawn", &PlayersSpawns::playerspawn)
      .method("SpawnPlayer", &PlayersSpawns::SpawnPlayer);
}

void respawnEnemy::on_init() {
  constexpr const char* kName = "sculratEnemy";
  // An absent resource loads as none, as for any optional resource looked up by name.
  if (!std::filesystem::exists(world().data_dir() / "templates" / (std::string(kName) + ".json")))
    return;
  try {
    sculratEnemy.tpl = &world().get_template(kName);
  } catch (const engine::DataError& e) {
    engine::log_line(e.what());  // a broken file is reported, and the script keeps none
  }
}
