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

// One member of the family: its class name and the name of its template field. Which level
// managers hold which members is the managers' own list (game/level/respawn_lists.h).
struct EnemySpawnerKind {
  std::string_view class_name;
  std::string_view template_field;
};

inline constexpr auto kEnemySpawnerKinds = std::to_array<EnemySpawnerKind>({
    {"MinotavrFirst", "enemy"},  {"MinotavrsTwo", "enemy"},  {"Minotvrsthree", "enemy"},
    {"Minotavrsfour", "enemy"},  {"Minotavrsfive", "enemy"}, {"Minotavrssix", "enemy"},
    {"Minotavrsseven", "enemy"}, {"ScorpionFist", "enemy"},  {"scorpiontwo", "enemy"},
    {"scorpionthree", "enemy"},  {"scorpionfour", "enemy"},  {"scorpionfive", "enemy"},
    {"scorpionsix", "enemy"},    {"scorpionseven", "enemy"}, {"EnemyRat", "enemy"},
    {"Ratenemy", "enemy"},       {"Ratthree", "enemy"},      {"Ratfour", "enemy"},
    {"ratfive", "enemy"},        {"ratsix", "enemy"},        {"ratseven", "enemy"},
    {"rateight", "enemy"},       {"EnemyEagl", "eagle"},     {"EnemyEagleNext", "eagle"},
    {"Eaglethree", "eagle"},     {"EnemyFrog", "enemy"},     {"EnemyManagersFrog", "enemy"},
    {"LavaFrog", "enemy"},       {"Lavafogone", "enemy"},    {"IceIcing", "enemy"},
    {"EnemyManagers", "enemy"},  {"EnemyMan", "enemy"},      {"enemyMana", "enemy"},
    {"enemyyy", "enemy"},        {"enemysix", "enemy"},      {"EnemySeven", "enemy"},
    {"enemynine", "enemy"},
});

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
