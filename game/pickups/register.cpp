/*
 * Ties the pickup scripts to their class names in the registry, one at a time with add, or with
 * add_family where a table of kinds lets one class serve several names.
 */
#include "game/pickups/register.h"

#include <string>

#include "engine/object/registry.h"
#include "game/pickups/ammo_item.h"
#include "game/pickups/collectibles.h"
#include "game/pickups/item_spawners.h"

void register_pickups_classes(engine::Registry& registry) {
  registry.add<SpawningCoins>("SpawningCoins");
  registry.add<AmmoItem>("AmmoItem");
  registry.add_family<RandomItemSpawner>(
      kRandomItemSpawnerKinds,
      [](engine::ClassBuilder<RandomItemSpawner>& c, const RandomItemSpawnerKind& kind) {
        // The key differs by row, so it is bound here with the row at hand: "gem" for GemPick and
        // "shery" for randomItemsSpawn both fill item.
        c.field(std::string(kind.template_field), &RandomItemSpawner::item)
            .field("spawnPoins", &RandomItemSpawner::spawnPoins)
            .method("Spawn", &RandomItemSpawner::Spawn);
      });
  registry.add_family<CoinPickup>(kCoinKinds);
  registry.add<coins>("coins");
  registry.add<HealthPick>("HealthPick");
  registry.add<PickLife>("PickLife");
  registry.add<DestrojObject>("DestrojObject");
  registry.add<DestroyPartical>("DestroyPartical");
  registry.add<ItmsColect>("ItmsColect");
}
