// Boss arenas: the spawner that brings boss and wall in, the drops during the fight, and the
// wall that opens when the last boss is gone.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/audio/audio_system.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/body.h"
#include "game/bosses/boss_arena.h"
#include "game/bosses/boss_health.h"
#include "game/core/counters.h"
#include "support/game_world.h"

namespace {

const std::string kSounds =
    R"({"name": "sounds", "components": [{"class": "SoundSource"}, {"class": "SoundManagers"}]})";

// The boss and wall arrive together 2 s after the spawner starts, at one of its points; over
// many seeds every point is used.
TEST(BossSpawner, BossAndWallArriveTogetherAtOneOfItsPoints) {
  std::set<int> used;
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    test::GameWorld t;
    t.load(R"({"objects": [)" + kSounds + R"(,
      {"name": "p0", "position": [-10, 2]}, {"name": "p1", "position": [0, 2]},
      {"name": "p2", "position": [10, 2]},
      {"name": "spawner", "components": [{"class": "bosssPAWN", "enemy": "boss",
        "wall": "BossGate", "spawnPoins": ["p0", "p1", "p2"]}]}]})");
    t.world().random().reseed(seed);
    t.step();  // initialised at 1/60 s
    t.step(118);
    EXPECT_EQ(t.find("boss(Clone)"), nullptr) << "not before 2 s";
    t.step(2);
    engine::Object* boss = t.find("boss(Clone)");
    engine::Object* wall = t.find("BossGate(Clone)");
    ASSERT_NE(boss, nullptr);
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(boss->position(), wall->position());
    used.insert(static_cast<int>(wall->position().x));
    t.step();  // the wall initialises
    EXPECT_TRUE(t.component<engine::SoundSource>("BossGate(Clone)").is_playing())
        << "the fight's music starts with the wall";
  }
  EXPECT_EQ(used, (std::set<int>{-10, 0, 10}));
}

// A splitting boss behind a wall, with drops every second. At the template's scale it splits
// once.
struct Arena : test::GameWorld {
  Arena(const std::string& wall = "BossGate", bool drops = true) {
    load(R"({"objects": [)" + kSounds + R"(,
      {"name": "floor", "tag": "Ground", "layer": 9, "position": [0, -0.5],
       "components": [{"class": "BoxCollider", "size": [40, 1]}]},
      {"template": "boss", "position": [0, 1]},
      {"template": ")" +
         wall + R"(", "position": [0, 2]})" +
         (drops ? R"(,
      {"name": "drops", "components": [{"class": "SpawnAppleBoss", "bullets": "AppleDrop",
        "spawnTime": 1, "spawnPoins": ["drops/a"]}], "children": [
        {"name": "a", "position": [3, 4]}]})"
                : "") +
         "]}");
    step();
  }
  void kill_every_slime() {
    for (engine::Object* o : world().objects())
      if (BossHealth* b = boss_health_of(o, "Boss_life"); b && !o->removing()) b->giveDamage(1000);
  }
  size_t slimes() const { return all_named("boss").size() + all_named("boss(Clone)").size(); }
  size_t drops() const { return all_named("AppleDrop(Clone)").size(); }
  // The gate's music plays (once stopped, it fades out on its own, no longer the gate's).
  bool music_playing() {
    for (const auto& v : world().system<engine::AudioSystem>()->voices())
      if (v.clip == "music_boss_desert" && !v.paused && v.source != engine::Handle{}) return true;
    return false;
  }
};

TEST(ArenaWall, OpensExactlyWhenTheLastHalfOfASplitBossIsGone) {
  Arena t;
  EXPECT_TRUE(t.music_playing());
  t.step_seconds(2.1f);
  EXPECT_EQ(t.drops(), 2u) << "a drop a second while the fight lasts";
  shared_counters().ammo = 7;

  t.kill_every_slime();  // the boss: it splits in two
  t.step();
  ASSERT_EQ(t.slimes(), 2u);
  t.step(30);
  EXPECT_NE(t.find("BossGate"), nullptr) << "the halves are still there";
  EXPECT_EQ(shared_counters().ammo, 7);
  // one half goes, then the other
  for (engine::Object* o : t.all_named("boss(Clone)")) {
    boss_health_of(o, "Boss_life")->giveDamage(1000);
    break;
  }
  t.step(3);
  ASSERT_EQ(t.slimes(), 1u);
  EXPECT_NE(t.find("BossGate"), nullptr);
  EXPECT_TRUE(t.music_playing());

  t.kill_every_slime();
  t.step();  // the last half dies and is removed at the end of this frame
  EXPECT_EQ(t.slimes(), 0u);
  EXPECT_NE(t.find("BossGate"), nullptr) << "the wall looks in the next frame";
  EXPECT_EQ(shared_counters().ammo, 7);
  t.step();
  EXPECT_EQ(t.find("BossGate"), nullptr) << "gone";
  EXPECT_EQ(shared_counters().ammo, 0) << "in the same frame";
  EXPECT_FALSE(t.music_playing());
  const size_t dropped = t.drops();
  t.step_seconds(3);
  EXPECT_EQ(t.drops(), dropped) << "no drops after the fight";
}

// The final arena's wall also waits for the final boss; the others do not.
TEST(ArenaWall, EachWallClassWaitsForItsOwnBosses) {
  struct Case {
    const char* wall;
    bool waits_for_last_boss;
  };
  for (const Case c : {Case{"BossGate", false}, Case{"LastBossGate", true}}) {
    SCOPED_TRACE(c.wall);
    test::GameWorld t;
    t.load(R"({"objects": [)" + kSounds + R"(, {"template": "boss_0 1", "position": [0, 3]},
        {"template": ")" +
           std::string(c.wall) + R"(", "position": [0, 2]}]})");
    t.step(3);
    EXPECT_EQ(t.find(c.wall) != nullptr, c.waits_for_last_boss);
  }
}

// While the fight lasts the character stays in: a jump with the air jump at its top, pressed
// against a gate, does not carry it over.
TEST(ArenaWall, TheCharacterCannotJumpOutOverAGate) {
  struct Case {
    const char* wall;
    float half;         // the gates' distance from the wall's centre
    float spawn_above;  // the wall's centre above the floor
  };
  for (const Case c : {Case{"BossGate", 6.5f, 2}, Case{"BossGateWide", 10.5f, 4},
                       Case{"LastBossGate", 9, 3.5f}, Case{"LastBossGateWide", 12, 3.5f}}) {
    SCOPED_TRACE(c.wall);
    test::GameWorld t;
    t.load(R"({"objects": [)" + kSounds + R"(,
      {"name": "floor", "tag": "Ground", "layer": 9, "position": [0, -0.5],
       "components": [{"class": "BoxCollider", "size": [60, 1]}]},
      {"template": "boss", "position": [0, 2], "override": [
        {"class": "Body", "type": "static"}, {"class": "Boss_potrol", "enabled": false}]},
      {"template": ")" +
           std::string(c.wall) + R"(", "position": [0, )" + std::to_string(c.spawn_above) +
           R"(]},
      {"template": "player", "position": [)" +
           std::to_string(c.half - 3) + R"(, 0.76]}]})");
    t.step();
    engine::Object& p = t.object("player");
    t.set_axis("Horizontal", 1);
    t.step(20);  // against the gate
    t.press("Jump");
    t.step(5);
    ASSERT_TRUE(t.step_until([&] { return p.get<engine::Body>()->velocity().y <= 0; }, 60));
    t.press("Jump");
    t.step(120);
    EXPECT_LT(p.position().x, c.half) << "over the gate, at y " << p.position().y;
  }
}

TEST(ArenaWall, WithoutDropsItStillOpensAndEmptiesTheApples) {
  Arena t("BossGate", false);
  shared_counters().ammo = 4;
  t.kill_every_slime();
  t.step();
  t.kill_every_slime();
  t.step(3);
  EXPECT_EQ(t.find("BossGate"), nullptr);
  EXPECT_EQ(shared_counters().ammo, 0);
}

TEST(ArenaSpawners, WithoutSpawnPointsCreateNothing) {
  test::GameWorld t;
  t.load(R"({"objects": [)" + kSounds + R"(,
      {"name": "s", "components": [{"class": "bosssPAWN", "enemy": "boss",
        "wall": "BossGate"}]},
      {"name": "d", "components": [{"class": "SpawnAppleBoss", "bullets": "AppleDrop",
        "spawnTime": 0.5}]}]})");
  const size_t before = t.world().objects().size();
  t.step_seconds(3);
  EXPECT_EQ(t.world().objects().size(), before);
}

}  // namespace
