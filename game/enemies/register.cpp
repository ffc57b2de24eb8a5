#include <string>

#include "engine/object/registry.h"
#include "game/enemies/enemy_spawner.h"
#include "game/game_classes.h"

// The spawners are one family: each member under its own name, with its own template field.
void register_enemies_classes(engine::Registry& registry) {
  for (const EnemySpawnerKind& kind : kEnemySpawnerKinds) {
    engine::ClassInfo& info = registry.add<EnemySpawner>(std::string(kind.class_name));
    engine::ClassBuilder<EnemySpawner>(info)
        .field(std::string(kind.template_field), &EnemySpawner::enemy)
        .field("spawnPoins", &EnemySpawner::spawnPoins)
        .method("Spawn", &EnemySpawner::Spawn);
  }
}
