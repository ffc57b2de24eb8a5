#pragma once
// What the two level managers clear and re-trigger at a respawn. Copies carry their template's
// name followed by "(Clone)", so these names tie the managers to the enemy and item templates.

#include <array>
#include <string_view>

// A spawner the manager holds: its field name on the manager and the class it is found by.
struct RespawnSpawnerSlot {
  std::string_view field;
  std::string_view class_name;
};

// LevelManager: one object per name is removed 0.1 s after each death, in this order.
inline constexpr std::array<std::string_view, 49> kLevelManagerRemovals{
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
};

// LevelManager: the spawners it finds at initialisation, in the order their Spawn is scheduled.
inline constexpr std::array<RespawnSpawnerSlot, 36> kLevelManagerSpawners{{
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
}};

// ReducedLevelManager: the pickups and the seven general enemies, each removed 0.1 s after a death.
inline constexpr std::array<std::string_view, 11> kReducedLevelManagerRemovals{
    "cherry(Clone)",     "GemPick(Clone)",   "cherrysecond(Clone)", "Enemy(Clone)",
    "Enemyy(Clone)",     "Enemyman(Clone)",  "Enemy (1)(Clone)",    "Enemysix(Clone)",
    "Enemyseven(Clone)", "enemynine(Clone)", "cherrythree(Clone)",
};

// ReducedLevelManager: the general enemy spawners, then the random item spawners, in Spawn order.
inline constexpr std::array<RespawnSpawnerSlot, 10> kReducedLevelManagerSpawners{{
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
}};

// Removed 0.1 s after game over, the first object of each name.
inline constexpr std::array<std::string_view, 4> kGameOverBossCopies{
    "BossSpider(Clone)", "bossScull(Clone)", "boss(Clone)", "boss_0 1(Clone)"};

// Dropped items each manager gives kLooseItemLifetime seconds to be picked up, every frame the
// first copy of each name (the earliest removal asked for stands).
inline constexpr std::array<std::string_view, 2> kLevelManagerLooseItems{"GemPick(Clone)",
                                                                         "Apple(Clone)"};
inline constexpr std::array<std::string_view, 1> kReducedLevelManagerLooseItems{"GemPick(Clone)"};

inline constexpr float kRespawnRemovalDelay = 0.1f;  // seconds after the death
inline constexpr float kRespawnSpawnDelay = 0.3f;    // seconds after the return
inline constexpr float kLooseItemLifetime = 5.1f;    // seconds a dropped gem or apple stays
