#include "game/pickups/register.h"

#include <string>

#include "engine/object/registry.h"
#include "game/pickups/ammo_item.h"
#include "game/pickups/collectibles.h"
#include "game/pickups/item_spawners.h"

void register_pickups_classes(engine::Registry& registry) {
  registry.add<SpawningCoins>("SpawningCoins");
  registry.add<AmmoItem>("AmmoItem");
  for (const RandomItemSpawnerKind& kind : kRandomItemSpawnerKinds) {
    engine::ClassInfo& info = registry.add<RandomItemSpawner>(std::string(kind.class_name));
    engine::ClassBuilder<RandomItemSpawner>(info)
        .field(std::string(kind.template_field), &RandomItemSpawner::item)
        .field("spawnPoins", &RandomItemSpawner::spawnPoins)
        .method("Spawn", &RandomItemSpawner::Spawn);
  }
  for (const CoinKind& kind : kCoinKinds)
    registry.add<CoinPickup>(std::string(kind.class_name), [contact = kind.contact] {
      return std::make_unique<CoinPickup>(contact);
    });
  registry.add<coins>("coins");
  registry.add<HealthPick>("HealthPick");
  registry.add<PickLife>("PickLife");
  registry.add<DestrojObject>("DestrojObject");
  registry.add<DestroyPartical>("DestroyPartical");
  registry.add<ItmsColect>("ItmsColect");
}
