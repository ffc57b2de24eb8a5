#pragma once
// PlayersSpawns: creates one object at a random spawn point 2 s after the level starts.
// respawnEnemy: loads the template "sculratEnemy" at initialisation and keeps it, unused.
//
// PlayersSpawns data keys: spawnPoins (list of objects), playerspawn (template).
// respawnEnemy data keys: none.

#include <vector>

#include "engine/object/component.h"
#include "engine/object/field_types.h"
#include "engine/object/handle.h"
#include "engine/object/registry.h"

class PlayersSpawns : public engine::Script {
 public:
  static constexpr float kSpawnDelay = 2.0f;  // seconds of game time after initialisation

  void on_init() override;
  // One copy of playerspawn at a random spawn point, with its rotation.
  void SpawnPlayer();
  static void describe(engine::ClassBuilder<PlayersSpawns>& c);

  std::vector<engine::ObjectRef> spawnPoins;
  engine::TemplateRef playerspawn;
};

class respawnEnemy : public engine::Script {
 public:
  void on_init() override;
  static void describe(engine::ClassBuilder<respawnEnemy>&) {}

  // The loaded template; none when the game has no such template.
  engine::TemplateRef sculratEnemy;
};
