#include <string>

#include "engine/object/registry.h"
#include "game/game_classes.h"
#include "game/pickups/item_spawners.h"

void register_pickups_classes(engine::Registry& registry) {
  registry.add<SpawningCoins>("SpawningCoins");
  for (const RandomItemSpawnerKind& kind : kRandomItemSpawnerKinds) {
    engine::ClassInfo& info = registry.add<RandomItemSpawner>(std::string(kind.class_name));
    engine::ClassBuilder<RandomItemSpawner>(info)
        .field(std::string(kind.template_field), &RandomItemSpawner::item)
        .field("spawnPoins", &RandomItemSpawner::spawnPoins)
        .method("Spawn", &RandomItemSpawner::Spawn);
  }
}
