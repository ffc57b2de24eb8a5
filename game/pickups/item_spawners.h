#pragma once
// Item spawners: they place pickups into a level 0.1 s after they first become active.
//
// SpawningCoins data keys: spawnLocation (list of objects: slot positions), spawnPref (list of
//   templates: what each slot gets), spawnclone (list of objects; receives what was made).
// GemPick / randomItemsSpawn / SheerySpawn data keys: gem / shery / sherry (template);
//   spawnPoins (list of objects: candidate places, position and rotation).

#include <array>
#include <string_view>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/field_types.h"
#include "engine/object/handle.h"
#include "engine/object/registry.h"

namespace engine {
class Registry;
}

inline constexpr float kItemSpawnDelay = 0.1f;  // seconds of game time after initialisation

// Fixed slots: entry i of spawnPref at the position of entry i of spawnLocation, unrotated.
class SpawningCoins : public engine::Script {
 public:
  static constexpr size_t kSlots = 7;  // entries past the seventh are never used

  std::vector<engine::ObjectRef> spawnLocation;
  std::vector<engine::TemplateRef> spawnPref;
  std::vector<engine::ObjectRef> spawnclone;

  void on_init() override;
  // Fills the slots that all three lists have, in order.
  void spawnSomethingAwesomePlease();

  static void describe(engine::ClassBuilder<SpawningCoins>& c);
};

// One member of the random item spawner family: class name and template field name.
struct RandomItemSpawnerKind {
  std::string_view class_name;
  std::string_view template_field;
};

inline constexpr auto kRandomItemSpawnerKinds = std::to_array<RandomItemSpawnerKind>({
    {"GemPick", "gem"},
    {"randomItemsSpawn", "shery"},
    {"SheerySpawn", "sherry"},
});

// One template at a random spawn point, with the point's rotation.
// The row names the template field at registration.
class RandomItemSpawner : public engine::Script {
 public:
  engine::TemplateRef item;  // stored under the kind's template field name
  std::vector<engine::ObjectRef> spawnPoins;

  void on_init() override;
  // Creates one copy; also scheduled by ReducedLevelManager after a respawn.
  void Spawn();
};
