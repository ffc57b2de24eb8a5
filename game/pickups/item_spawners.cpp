/*
 * Both spawners work in a method scheduled by name at initialisation, so nothing is placed until
 * the delay has passed. One fills fixed slots and records the copies, the other leaves the choice
 * of place to copy_at_random_point.
 */
#include "game/pickups/item_spawners.h"

#include <algorithm>
#include <string>

#include "engine/object/object.h"
#include "engine/object/registry.h"
#include "engine/scene/world.h"
#include "game/core/random_spawn.h"

void SpawningCoins::on_init() {
  schedule("spawnSomethingAwesomePlease", kItemSpawnDelay);
}

void SpawningCoins::spawnSomethingAwesomePlease() {
  // The shortest list sets the count, so the loop can index all three: 5 locations, 4 templates
  // and 6 clone entries fill 4 slots.
  const size_t n = std::min({kSlots, spawnLocation.size(), spawnPref.size(), spawnclone.size()});
  for (size_t i = 0; i < n; ++i) {
    const engine::Object* at = spawnLocation[i].get();
    if (!at) continue;  // a location removed since loading: that slot stays empty
    // Slots ignore the location's own rotation on purpose.
    spawnclone[i] = world().copy(spawnPref[i], at->position(), engine::Quat{});
  }
}

void SpawningCoins::describe(engine::ClassBuilder<SpawningCoins>& c) {
  c.field("spawnLocation", &SpawningCoins::spawnLocation)
      .field("spawnPref", &SpawningCoins::spawnPref)
      .field("spawnclone", &SpawningCoins::spawnclone)
      .method("spawnSomethingAwesomePlease", &SpawningCoins::spawnSomethingAwesomePlease);
}

void RandomItemSpawner::on_init() {
  schedule("Spawn", kItemSpawnDelay);
}

void RandomItemSpawner::Spawn() {
  copy_at_random_point(world(), item, spawnPoins);
}
