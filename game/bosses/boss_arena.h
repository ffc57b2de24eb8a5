#pragma once
// A boss fight's arena. bosssPAWN brings the boss and the arena's wall in together at one of
// its spawn points, 2 s after it starts. SpawnAppleBoss drops its template at a random point
// every spawnTime seconds while the fight lasts. The arena walls (three classes, told apart by
// the boss classes they wait for) play the fight's audio from their own sound source and stay
// while an active object carries one of their boss classes; when none is left, the wall stops
// that audio, empties the apples, removes itself and stops the drops. A split boss creates its
// halves in the frame it removes itself, so the wall waits for the last half.

#include <array>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/field_types.h"
#include "engine/object/handle.h"
#include "engine/object/registry.h"

class bosssPAWN : public engine::Script {
 public:
  static constexpr float kSpawnDelay = 2;  // seconds of game time after initialisation

  void on_init() override;
  // The boss, then the wall, at one spawn point drawn at random.
  void Spawn();
  static void describe(engine::ClassBuilder<bosssPAWN>& c);

  engine::TemplateRef enemy;
  engine::TemplateRef wall;
  std::vector<engine::ObjectRef> spawnPoins;
  std::vector<engine::ObjectRef> spawn;
};

class SpawnAppleBoss : public engine::Script {
 public:
  void on_init() override;
  // One drop at a spawn point drawn at random.
  void Spawn();
  static void describe(engine::ClassBuilder<SpawnAppleBoss>& c);

  engine::TemplateRef bullets;  // what is dropped
  float spawnTime = 8.5f;       // seconds between drops
  std::vector<engine::ObjectRef> spawnPoins;
};

// One arena wall class and the boss health classes it waits for.
struct ArenaWallRow {
  std::string_view class_name;
  std::array<std::string_view, 4> bosses;  // empty names unused
};

inline constexpr auto kArenaWallRows = std::to_array<ArenaWallRow>({
    {"bosswall", {"Boss_life", "BossSoiderHealth", "BossScul", ""}},
    {"bosswal3", {"Boss_life", "BossSoiderHealth", "BossScul", ""}},
    {"LastBossSpawn", {"Boss_life", "BossSoiderHealth", "BossScul", "LastBoosLife"}},
});

class ArenaWall : public engine::Script {
 public:
  explicit ArenaWall(const ArenaWallRow& row)
      : row_(row), index_(static_cast<size_t>(&row - kArenaWallRows.data())) {}

  // The class-wide fight audio of this wall's class (the last wall of the class to start).
  engine::Component* audio_source() const;
  // Whether an active object carries one of the boss classes the wall waits for.
  bool boss_left() const;

  void on_init() override;
  void on_frame() override;
  static void register_rows(engine::Registry& registry);

  engine::Ref<SpawnAppleBoss> spawnapple;

 private:
  const ArenaWallRow& row_;
  size_t index_;  // the row's place in kArenaWallRows
  // The row's boss classes, looked up once at initialisation (none for empty or unknown names).
  std::array<const engine::ClassInfo*, 4> boss_classes_{};
};
