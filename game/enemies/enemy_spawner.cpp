/*
 * Times the first spawn from initialisation and adds one enemy copy per Spawn call.
 */
#include "game/enemies/enemy_spawner.h"

#include "engine/object/registry.h"
#include "engine/scene/world.h"
#include "game/core/random_spawn.h"

void EnemySpawner::on_init() {
  schedule("Spawn", kFirstSpawnDelay);
}

void EnemySpawner::Spawn() {
  copy_at_random_point(world(), enemy, spawnPoins);
}
