#pragma once
// What the two level managers clear and re-trigger at a respawn: the one list of which spawners
// each manager holds (a spawner that neither holds, such as rateight, spawns once per level
// load). Copies carry their template's name followed by "(Clone)", so these names tie the
// managers to the enemy and item templates.

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "game/enemies/enemy_spawner.h"
#include "game/pickups/item_spawners.h"

// A spawner the manager holds: its field name on the manager and the class it is found by.
struct RespawnSpawnerSlot {
  std::string_view field;
  std::string_view class_name;
};

// LevelManager: one object per name is removed 0.1 s after each death, in this order.
inline constexpr auto kLevelManagerRemovals = std::to_array<std::string_view>({
    "cherry(Clone)",         "minotaurus(Clone)",   "scorpion(Clone)",    "scorpiontwo(Clone)",
    "scorpionthree(Clone)",  "scorpionfive(Clone)", "scorpionsix(Clone)", "scorpionfour(Clone)",
    "scorpionseven(Clone)",  "minotaurus2(Clone)",  "minotaurus3(Clone)", "minotaurus4(Clone)",
    "minotaurus5(Clone)",    "minotaurus6(Clone)",  "minotaurus7(Clone)", "lavalfog(Clone)",
    "lavalfog2(Clone)",      "ratenemy1(Clone)",    "ratenemy_0(Clone)",  "ratenemy9(Clone)",
    "ratenemy2(Clone)",      "ratenemy8(Clone)",    "ratenemy4(Clone)",   "ratenemy5(Clone)",
    "ratenemy6(Clone)",      "ratenemy7(Clone)",    "iceice(Clone)",      "GemPick(Clone)",
    "slimeenemyIdle(Clone)", "slimeenemy(Clone)",   "Enemy(Clone)",       "Enemyy(Clone)",
    "Enemyman(Clone)",       "Enemy (1)(Clone)",    "Enemysix(Clone)",    "Enemyseven(Clone)",
    "enemynine(Clone)",      "cherrythree(Clone)",  "frog(Clone)",        "eagle 1(Clone)",
    "eagle-red 1(Clone)",    "eagle-r(Clone)",      "EnemyIce(Clone)",    "EnemyIc(Clone)",
    "EnemyI(Clone)",         "EnemyIcc(Clone)",     "EnemyIcce(Clone)",   "EnemyIccee(Clone)",
    "EnemyIcee(Clone)",
});

// LevelManager: the spawners it finds at initialisation, in the order their Spawn is scheduled.
inline constexpr auto kLevelManagerSpawners = std::to_array<RespawnSpawnerSlot>({
    {"enemy", "EnemyManagers"},
    {"Scorpion", "ScorpionFist"},
    {"Scorpiontwo", "scorpiontwo"},
    {"Scorpionthree", "scorpionthree"},
    {"Scorpionfour", "scorpionfour"},
    {"Scorpionfive", "scorpionfive"},
    {"Scorpionsix", "scorpionsix"},
    {"Scorpionseven", "scorpionseven"},
    {"enemyy", "EnemyMan"},
    {"enemyyy", "enemyyy"},
    {"eneman", "enemyMana"},
    {"enemsix", "enemysix"},
    {"enemyseven", "EnemySeven"},
    {"enemynine", "enemynine"},
    {"enemyfrog", "EnemyManagersFrog"},
    {"frog", "EnemyFrog"},
    {"iceice", "IceIcing"},
    {"eagle", "EnemyEagl"},
    {"eaglenext", "EnemyEagleNext"},
    {"eaglethree", "Eaglethree"},
    {"Rat", "EnemyRat"},
    {"Rattwo", "Ratenemy"},
    {"Ratthre", "Ratthree"},
    {"Ratfr", "Ratfour"},
    {"Ratfive", "ratfive"},
    {"Ratsix", "ratsix"},
    {"Ratseven", "ratseven"},
    {"Minotavr", "MinotavrFirst"},
    {"Minotavrtwo", "MinotavrsTwo"},
    {"Minotavrtthree", "Minotvrsthree"},
    {"Minotavrsfours", "Minotavrsfour"},
    {"Minotavrsfives", "Minotavrsfive"},
    {"Minotavrsix", "Minotavrssix"},
    {"Minotavrseven", "Minotavrsseven"},
    {"LavaFrogs", "LavaFrog"},
    {"LavaFrogone", "Lavafogone"},
});

// The same fields in the order the scene data declares them on LevelManager.
inline constexpr auto kLevelManagerSpawnerFields = std::to_array<std::string_view>({
    "enemy",          "enemyy",       "enemyyy",        "enemsix",
    "enemynine",      "enemyseven",   "iceice",         "Rat",
    "Rattwo",         "Ratthre",      "Ratfr",          "Ratfive",
    "Ratsix",         "Ratseven",     "eagle",          "eaglethree",
    "eaglenext",      "enemyfrog",    "frog",           "eneman",
    "Minotavr",       "Minotavrtwo",  "Minotavrtthree", "Minotavrsfours",
    "Minotavrsfives", "Minotavrsix",  "Minotavrseven",  "LavaFrogs",
    "LavaFrogone",    "Scorpion",     "Scorpiontwo",    "Scorpionthree",
    "Scorpionfour",   "Scorpionfive", "Scorpionsix",    "Scorpionseven",
});

// ReducedLevelManager: the pickups and the seven general enemies, each removed 0.1 s after a death.
inline constexpr auto kReducedLevelManagerRemovals = std::to_array<std::string_view>({
    "cherry(Clone)",
    "GemPick(Clone)",
    "cherrysecond(Clone)",
    "Enemy(Clone)",
    "Enemyy(Clone)",
    "Enemyman(Clone)",
    "Enemy (1)(Clone)",
    "Enemysix(Clone)",
    "Enemyseven(Clone)",
    "enemynine(Clone)",
    "cherrythree(Clone)",
});

// ReducedLevelManager: the general enemy spawners, then the random item spawners, in Spawn order.
inline constexpr auto kReducedLevelManagerSpawners = std::to_array<RespawnSpawnerSlot>({
    {"enemy", "EnemyManagers"},
    {"enemyy", "EnemyMan"},
    {"enemyyy", "enemyyy"},
    {"eneman", "enemyMana"},
    {"enemsix", "enemysix"},
    {"enemyseven", "EnemySeven"},
    {"enemynine", "enemynine"},
    {"coinspawn", "randomItemsSpawn"},
    {"sheerysecond", "SheerySpawn"},
    {"gem", "GemPick"},
});

// The same fields in the order the scene data declares them on LevelManagers2: the enemies,
// the three item spawners, then enemyMana's.
inline constexpr auto kReducedLevelManagerSpawnerFields =
    std::to_array<std::string_view>({"enemy", "enemyy", "enemyyy", "enemsix", "enemynine",
                                     "enemyseven", "sheerysecond", "gem", "coinspawn", "eneman"});

// The place of a field among the slots (slots.size() when it is not there).
template <class Slots>
constexpr size_t spawner_slot(const Slots& slots, std::string_view field) {
  for (size_t i = 0; i < slots.size(); ++i)
    if (slots[i].field == field) return i;
  return slots.size();
}

// True when the declaration order names every slot once.
template <class Slots, class Fields>
constexpr bool declares_every_slot(const Slots& slots, const Fields& fields) {
  if (fields.size() != slots.size()) return false;
  for (size_t i = 0; i < fields.size(); ++i) {
    if (spawner_slot(slots, fields[i]) == slots.size()) return false;
    for (size_t j = 0; j < i; ++j)
      if (fields[j] == fields[i]) return false;
  }
  return true;
}
static_assert(declares_every_slot(kLevelManagerSpawners, kLevelManagerSpawnerFields));
static_assert(declares_every_slot(kReducedLevelManagerSpawners, kReducedLevelManagerSpawnerFields));

// Removed 0.1 s after game over, every copy of each name (the slime king's halves too): the
// copies of the four bosses' templates (tools/templates/make_boss_fights.py names them so).
inline constexpr auto kGameOverBossCopies = std::to_array<std::string_view>(
    {"BossSpider(Clone)", "bossScull(Clone)", "boss(Clone)", "boss_0 1(Clone)"});

// Dropped items each manager gives kLooseItemLifetime seconds to be picked up, every frame the
// first copy of each name (the earliest removal asked for stands).
inline constexpr auto kLevelManagerLooseItems =
    std::to_array<std::string_view>({"GemPick(Clone)", "Apple(Clone)"});
inline constexpr auto kReducedLevelManagerLooseItems =
    std::to_array<std::string_view>({"GemPick(Clone)"});

// True when every slot names a member of one of the spawner families, and no class or field
// comes twice: a misspelt name would leave its manager without that spawner, silently.
template <class Slots, class... Families>
constexpr bool holds_known_spawners_once(const Slots& slots, const Families&... families) {
  for (size_t i = 0; i < slots.size(); ++i) {
    const auto named = [&](const auto& kind) { return kind.class_name == slots[i].class_name; };
    // Iterator pairs, not std::ranges: the browser build's standard library has no ranges.
    if (!(std::any_of(families.begin(), families.end(), named) || ...)) return false;
    for (size_t j = 0; j < i; ++j)
      if (slots[j].class_name == slots[i].class_name || slots[j].field == slots[i].field)
        return false;
  }
  return true;
}
static_assert(holds_known_spawners_once(kLevelManagerSpawners, kEnemySpawnerKinds));
static_assert(holds_known_spawners_once(kReducedLevelManagerSpawners, kEnemySpawnerKinds,
                                        kRandomItemSpawnerKinds));

inline constexpr float kRespawnRemovalDelay = 0.1f;  // seconds after the death
inline constexpr float kRespawnSpawnDelay = 0.3f;    // seconds after the return
inline constexpr float kLooseItemLifetime = 5.1f;    // seconds a dropped gem or apple stays
