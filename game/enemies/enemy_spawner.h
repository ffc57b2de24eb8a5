#pragma once
// Enemy spawners: 37 script classes with one behaviour. Each holds one enemy template and a
// list of spawn points, creates its enemy 2 s after initialisation, and again whenever a level
// manager schedules its Spawn after a respawn. It keeps nothing of what it made: the managers
// find old copies again by their names ("<template>(Clone)").

#include <array>
#include <string_view>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/field_types.h"
#include "engine/object/handle.h"

namespace engine {
class Registry;
}

// One member of the family: its class name, the name of its template field, and which level
// managers find it and re-trigger it after a respawn.
struct EnemySpawnerKind {
  std::string_view class_name;
  std::string_view template_field;
  bool by_level_manager;   // LevelManager
  bool by_level_manager2;  // ReducedLevelManager
};

inline constexpr std::array<EnemySpawnerKind, 37> kEnemySpawnerKinds{{
    {"MinotavrFirst", "enemy", true, false},
    {"MinotavrsTwo", "enemy", true, false},
    {"Minotvrsthree", "enemy", true, false},
    {"Minotavrsfour", "enemy", true, false},
    {"Minotavrsfive", "enemy", true, false},
    {"Minotavrssix", "enemy", true, false},
    {"Minotavrsseven", "enemy", true, false},
    {"ScorpionFist", "enemy", true, false},
    {"scorpiontwo", "enemy", true, false},
    {"scorpionthree", "enemy", true, false},
    {"scorpionfour", "enemy", true, false},
    {"scorpionfive", "enemy", true, false},
    {"scorpionsix", "enemy", true, false},
    {"scorpionseven", "enemy", true, false},
    {"EnemyRat", "enemy", true, false},
    {"Ratenemy", "enemy", true, false},
    {"Ratthree", "enemy", true, false},
    {"Ratfour", "enemy", true, false},
    {"ratfive", "enemy", true, false},
    {"ratsix", "enemy", true, false},
    {"ratseven", "enemy", true, false},
    {"rateight", "enemy", false, false},  // spawns once per level load
    {"EnemyEagl", "eagle", true, false},
    {"EnemyEagleNext", "eagle", true, false},
    {"Eaglethree", "eagle", true, false},
    {"EnemyFrog", "enemy", true, false},
    {"EnemyManagersFrog", "enemy", true, false},
    {"LavaFrog", "enemy", true, false},
    {"Lavafogone", "enemy", true, false},
    {"IceIcing", "enemy", true, false},
    {"EnemyManagers", "enemy", true, true},
    {"EnemyMan", "enemy", true, true},
    {"enemyMana", "enemy", true, true},
    {"enemyyy", "enemy", true, true},
    {"enemysix", "enemy", true, true},
    {"EnemySeven", "enemy", true, true},
    {"enemynine", "enemy", true, true},
}};

// The members differ only in data names, so the row is used at registration: the template
// field takes the row's name.
class EnemySpawner : public engine::Script {
 public:
  // Stored under the kind's template field name.
  engine::TemplateRef enemy;
  std::vector<engine::ObjectRef> spawnPoins;  // candidate places, with their rotations

  static constexpr float kFirstSpawnDelay = 2.0f;  // seconds of game time after initialisation

  void on_init() override;
  // Creates one enemy at a random spawn point; each call adds one more copy.
  void Spawn();
};
