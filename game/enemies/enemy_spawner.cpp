#include "game/enemies/enemy_spawner.h"

#include <string>

#include "engine/object/registry.h"
#include "engine/scene/world.h"
#include "game/core/random_spawn.h"

void EnemySpawner::on_init() {
  schedule("Spawn", kFirstSpawnDelay);
}

void EnemySpawner::Spawn() {
  copy_at_random_point(world(), enemy, spawnPoins);
}

void register_enemy_spawners(engine::Registry& registry) {
  for (const EnemySpawnerKind& kind : kEnemySpawnerKinds) {
    engine::ClassInfo& info = registry.add<EnemySpawner>(std::string(kind.class_name));
    engine::ClassBuilder<EnemySpawner>(info)
        .field(std::string(kind.template_field), &EnemySpawner::enemy)
        .field("spawnPoins", &EnemySpawner::spawnPoins)
        .method("Spawn", &EnemySpawner::Spawn);
  }
}
