// The two level managers' respawn sequences, the pit, overlapping respawns and the loose-item
// clean-up.

#include <gtest/gtest.h>

#include <string>

#include "engine/object/object.h"
#include "engine/physics/body.h"
#include "engine/physics/layers.h"
#include "engine/physics/shapes.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/counters.h"
#include "game/enemies/enemy_spawner.h"
#include "game/level/level_manager.h"
#include "game/level/reduced_level_manager.h"
#include "game/level_fixture.h"
#include "game/pickups/item_spawners.h"
#include "game/player/hurt_zones.h"
#include "game/player/player_controller.h"
#include "game/player/player_health.h"

namespace {

using fixture::log_count;
using fixture::store_value;
namespace keys = store_keys;

// Spawners of three kinds: two the full manager re-triggers (EnemyManagers, EnemyRat) and one
// that no manager does (rateight), plus a random gem spawner (re-triggered by ReducedLevelManager).
const char* kSpawners = R"(
    {"name": "sp", "position": [7, 1]},
    {"name": "s1", "components": [{"class": "EnemyManagers", "enemy": "Enemy", "spawnPoins": ["sp"]}]},
    {"name": "s2", "components": [{"class": "EnemyRat", "enemy": "Enemyy", "spawnPoins": ["sp"]}]},
    {"name": "s3", "components": [{"class": "rateight", "enemy": "Enemyman", "spawnPoins": ["sp"]}]},
    {"name": "s4", "components": [{"class": "GemPick", "gem": "GemPick", "spawnPoins": ["sp"]}]},)";

// Objects standing for earlier copies: two of one enemy name, names only one list holds, and a
// name no list holds.
const char* kLeftovers = R"json(
    {"name": "Enemy(Clone)"}, {"name": "Enemy(Clone)"}, {"name": "scorpion(Clone)"},
    {"name": "cherrysecond(Clone)"}, {"name": "cherry(Clone)"}, {"name": "Enemy"},)json";

size_t count(test::GameWorld& t, std::string_view name) {
  return t.all_named(name).size();
}

engine::Object& player(test::GameWorld& t) {
  return *t.find_any("player");
}

// Steps until cond holds; returns the frames taken (fails the test after max frames).
int frames_until(test::GameWorld& t, const std::function<bool()>& cond, int max = 600) {
  for (int i = 0; i <= max; ++i) {
    if (cond()) return i;
    t.step();
  }
  ADD_FAILURE() << "condition never held";
  return max;
}

}  // namespace

// A death, step by step: what happens at once, 0.1 s later, during the wait, at the return and
// 0.3 s after it.
TEST(LevelManager, RespawnSequenceStepByStep) {
  test::GameWorld t;
  fixture::set_progress(t, 3, 4, 2);
  t.load(fixture::level_scene({.objects = std::string(kSpawners) + kLeftovers}));
  t.step(1);
  shared_counters().ammo = 5;
  PlayerHealth::HurtPlayer(3);
  t.step(1);  // the health script sees 0: death

  EXPECT_EQ(log_count("Player Respawn"), 1u);
  EXPECT_EQ(shared_counters().ammo, 0);
  EXPECT_FALSE(player(t).active());
  EXPECT_FALSE(player(t).get<PlayerController>()->enabled());
  ASSERT_EQ(count(t, "DeathEffect(Clone)"), 1u);
  EXPECT_EQ(t.object("DeathEffect(Clone)").position(), (engine::Vec3{0, 0, 0}));
  EXPECT_EQ(store_value(t, keys::kPlayerCurrentLives), 1);
  const double died = t.time();

  t.step(7);  // past 0.1 s: one object per listed name is gone
  EXPECT_EQ(count(t, "Enemy(Clone)"), 1u);
  EXPECT_EQ(count(t, "scorpion(Clone)"), 0u);
  EXPECT_EQ(count(t, "cherry(Clone)"), 0u);
  EXPECT_EQ(count(t, "cherrysecond(Clone)"), 1u) << "only the reduced manager lists it";
  EXPECT_EQ(count(t, "Enemy"), 1u);

  const int waited = frames_until(t, [&] { return player(t).active(); });
  EXPECT_NEAR(t.time() - died, 1.0, 1.5 / 60) << "back after respawnDelay (" << waited << ")";
  EXPECT_EQ(player(t).position(), (engine::Vec3{-4, 2, 0}));
  EXPECT_TRUE(player(t).get<PlayerController>()->enabled());
  auto* look = player(t).get<engine::SpriteRenderer>();
  EXPECT_TRUE(look->enabled());
  EXPECT_EQ(look->material_color(), (engine::Color{1, 1, 1, 1}));
  EXPECT_EQ(PlayerHealth::playerHealth(), 4) << "full health is the stored maximum";
  EXPECT_EQ(store_value(t, keys::kPlayerCurrentHealth), 4);
  EXPECT_FALSE(t.component<PlayerHealth>("healthBar").isDead);
  ASSERT_EQ(count(t, "RespawnEffect(Clone)"), 1u);
  EXPECT_EQ(t.object("RespawnEffect(Clone)").position(), (engine::Vec3{-4, 2, 0}));
  EXPECT_NEAR(t.object("RespawnEffect(Clone)").angle(), 15, 1e-3);
  EXPECT_EQ(t.plays_of("Respawn"), 1);

  const double back = t.time();
  const size_t gems = count(t, "GemPick(Clone)");  // the gem spawner's own first one
  t.step(17);                                      // 0.283 s: not yet
  EXPECT_EQ(count(t, "Enemy(Clone)"), 1u);
  frames_until(t, [&] { return count(t, "Enemyy(Clone)") == 1; });
  EXPECT_NEAR(t.time() - back, 0.3, 1.5 / 60);
  EXPECT_EQ(count(t, "Enemy(Clone)"), 2u) << "the old copy left plus a fresh one";
  EXPECT_EQ(count(t, "Enemyman(Clone)"), 0u) << "rateight is held by no manager";
  EXPECT_EQ(count(t, "GemPick(Clone)"), gems) << "the full manager never re-triggers items";
  EXPECT_EQ(log_count("Player Respawn"), 1u);
}

// The manager schedules Spawn on exactly the spawner kinds the level holds, found by class.
TEST(LevelManager, FindsOneSpawnerPerKindTheLevelHolds) {
  test::GameWorld t;
  fixture::set_progress(t, 3, 3, 2);
  t.load(fixture::level_scene({.objects = kSpawners}));
  t.step(130);  // past every spawner's own first Spawn
  auto& lm = t.component<LevelManager>("level");
  EXPECT_EQ(lm.spawner("enemy"), &t.component<EnemySpawner>("s1"));
  EXPECT_EQ(lm.spawner("Rat"), &t.component<EnemySpawner>("s2"));
  size_t held = 0;
  for (const RespawnSpawnerSlot& slot : kLevelManagerSpawners)
    held += lm.spawner(slot.field) != nullptr;
  EXPECT_EQ(held, 2u);

  lm.RespawnPlayer();
  frames_until(t, [&] { return t.component<EnemySpawner>("s1").is_scheduled("Spawn"); });
  EXPECT_TRUE(t.component<EnemySpawner>("s2").is_scheduled("Spawn"));
  EXPECT_FALSE(t.component<EnemySpawner>("s3").is_scheduled("Spawn"));
  EXPECT_FALSE(t.component<RandomItemSpawner>("s4").is_scheduled("Spawn"));
}

TEST(ReducedLevelManager, RespawnSequenceStepByStep) {
  test::GameWorld t;
  fixture::set_progress(t, 3, 4, 2);
  t.store().set(keys::kCurrentPlayerScore, 50);
  t.load(fixture::level_scene(
      {.manager = "LevelManagers2",
       .manager_extra = R"(, "pointPenalty": 20)",
       .objects =
           std::string(kSpawners) + kLeftovers +
           R"({"name": "score", "components": [{"class": "Label"}, {"class": "Score"}]},)"}));
  t.step(1);
  t.step_until([&] { return count(t, "GemPick(Clone)") == 1; });  // the first gem, at 0.1 s
  engine::physics_layers().set_contacts(11, 8, false);
  shared_counters().ammo = 5;
  t.component<ReducedLevelManager>("level").call("RespawnPlayer2");

  EXPECT_EQ(log_count("Player Respawn"), 1u);
  EXPECT_EQ(store_value(t, keys::kCurrentPlayerScore), 30);
  EXPECT_EQ(shared_counters().ammo, 0);
  EXPECT_FALSE(player(t).get<PlayerController>()->enabled());
  EXPECT_FALSE(player(t).get<engine::SpriteRenderer>()->enabled()) << "the player vanishes";
  EXPECT_EQ(count(t, "DeathEffect(Clone)"), 1u);
  const double died = t.time();

  t.step(7);
  EXPECT_EQ(count(t, "Enemy(Clone)"), 1u);
  EXPECT_EQ(count(t, "cherrysecond(Clone)"), 0u);
  EXPECT_EQ(count(t, "GemPick(Clone)"), 0u);
  EXPECT_EQ(count(t, "scorpion(Clone)"), 1u) << "not in the reduced list";

  frames_until(t, [&] { return player(t).get<engine::SpriteRenderer>()->enabled(); });
  EXPECT_NEAR(t.time() - died, 1.0, 1.5 / 60);
  EXPECT_EQ(player(t).position(), (engine::Vec3{-4, 2, 0}));
  EXPECT_TRUE(player(t).get<PlayerController>()->enabled());
  EXPECT_EQ(player(t).get<engine::SpriteRenderer>()->material_color(), (engine::Color{1, 0, 0, 1}))
      << "the reduced manager leaves the colour";
  EXPECT_FALSE(engine::physics_layers().contacts(11, 8)) << "nor touches contacts";
  EXPECT_EQ(PlayerHealth::playerHealth(), 4);
  EXPECT_EQ(count(t, "RespawnEffect(Clone)"), 1u);

  const double back = t.time();
  frames_until(t, [&] { return count(t, "GemPick(Clone)") == 1; });
  EXPECT_NEAR(t.time() - back, 0.3, 1.5 / 60);
  EXPECT_EQ(count(t, "Enemy(Clone)"), 2u);
  EXPECT_EQ(count(t, "Enemyy(Clone)"), 0u) << "EnemyRat belongs to the full manager only";
  EXPECT_EQ(count(t, "Enemyman(Clone)"), 0u);
}

// A pit respawns without costing health or a life; only the player's name counts.
TEST(KillPlayer, PitRespawnsWithoutLoss) {
  struct Case {
    const char* entering;
    bool respawns;
  };
  for (const Case c : {Case{"player", true}, Case{"playerShadow", false}}) {
    SCOPED_TRACE(c.entering);
    test::GameWorld t;
    fixture::set_progress(t, 3, 5, 2);
    t.load(fixture::level_scene(
        {.objects = R"({"name": "pit", "components": [{"class": "KillPlayer"}]},
                       {"name": "playerShadow", "tag": "Player"},)"}));
    t.step(1);
    player(t).set_position({10, -3, 0});
    t.component<KillPlayer>("pit").on_trigger_enter(fixture::entered_by(*t.find_any(c.entering)));
    t.step(90);
    EXPECT_EQ(log_count("Player Respawn"), c.respawns ? 1u : 0u);
    EXPECT_EQ(player(t).position(),
              c.respawns ? (engine::Vec3{-4, 2, 0}) : (engine::Vec3{10, -3, 0}));
    EXPECT_TRUE(player(t).active());
    EXPECT_EQ(store_value(t, keys::kPlayerCurrentLives), 2);
    EXPECT_EQ(PlayerHealth::playerHealth(), c.respawns ? 5 : 3) << "a respawn restores full health";
  }
}

// A pit during a respawn starts a second sequence; both complete, the later one last.
TEST(LevelManager, OverlappingRespawnsBothComplete) {
  test::GameWorld t;
  fixture::set_progress(t, 3, 3, 2);
  t.load(fixture::level_scene({.objects = kSpawners}));
  t.step(130);  // past every spawner's own first Spawn
  auto& lm = t.component<LevelManager>("level");
  lm.RespawnPlayer();
  const double first = t.time();
  t.step(30);
  lm.RespawnPlayer();
  const double second = t.time();
  EXPECT_EQ(log_count("Player Respawn"), 2u);

  frames_until(t, [&] { return count(t, "RespawnEffect(Clone)") == 1; });
  EXPECT_NEAR(t.time() - first, 1.0, 1.5 / 60);
  frames_until(t, [&] { return count(t, "RespawnEffect(Clone)") == 2; });
  EXPECT_NEAR(t.time() - second, 1.0, 1.5 / 60);
  EXPECT_TRUE(player(t).get<PlayerController>()->enabled());
  t.step(30);
  EXPECT_EQ(count(t, "Enemy(Clone)"), 2u) << "each return schedules its own Spawn";
  EXPECT_EQ(count(t, "Enemyy(Clone)"), 2u);
}

TEST(LevelManager, ZeroDelayReturnsInTheNextFrame) {
  test::GameWorld t;
  fixture::set_progress(t, 3, 3, 2);
  t.load(fixture::level_scene({.respawnDelay = 0}));
  t.step(1);
  t.component<LevelManager>("level").RespawnPlayer();
  EXPECT_FALSE(player(t).get<PlayerController>()->enabled());
  t.step(1);
  EXPECT_TRUE(player(t).get<PlayerController>()->enabled());
  EXPECT_EQ(player(t).position(), (engine::Vec3{-4, 2, 0}));
}

// A level without a player, a health script or spawners still runs the sequence through.
TEST(LevelManager, MissingCollaboratorsAreSkipped) {
  test::GameWorld t;
  t.load(R"({"objects": [{"name": "level", "components": [
      {"class": "LevelManager", "respawnDelay": 0.5, "respawnParticale": "RespawnEffect"}]}]})");
  t.step(1);
  t.component<LevelManager>("level").RespawnPlayer();
  t.step(60);
  EXPECT_EQ(log_count("Player Respawn"), 1u);
  EXPECT_EQ(count(t, "RespawnEffect(Clone)"), 0u) << "no checkpoint: nowhere to put it";
}

// Dropped gems and apples go about 5.1 s after the manager first sees them, one per name at a
// time; the reduced manager clears gems only.
TEST(LevelManager, LooseItemsAreClearedAfterFiveSeconds) {
  struct Case {
    const char* manager;
    bool clears_apples;
  };
  for (const Case c : {Case{"LevelManager", true}, Case{"LevelManagers2", false}}) {
    SCOPED_TRACE(c.manager);
    test::GameWorld t;
    fixture::set_progress(t, 3, 3, 2);
    t.load(fixture::level_scene(
        {.manager = c.manager,
         .objects = R"json({"name": "GemPick(Clone)"}, {"name": "GemPick(Clone)"},
                       {"name": "Apple(Clone)"},)json"}));
    t.step(1);
    t.step(300);  // 5.0 s
    EXPECT_EQ(count(t, "GemPick(Clone)"), 2u);
    t.step(8);
    EXPECT_EQ(count(t, "GemPick(Clone)"), 1u);
    EXPECT_EQ(count(t, "Apple(Clone)"), c.clears_apples ? 0u : 1u);
    t.step(306);
    EXPECT_EQ(count(t, "GemPick(Clone)"), 0u);
  }
}

TEST(PlayersSpawns, CreatesOneCopyAtARandomPointTwoSecondsIn) {
  test::GameWorld t;
  t.load(R"({"objects": [{"name": "a", "position": [1, 1], "rotation": 90},
      {"name": "b", "position": [2, 2], "rotation": 180},
      {"name": "spawns", "components": [
        {"class": "PlayersSpawns", "spawnPoins": ["a", "b"], "playerspawn": "Enemy"}]}]})");
  t.step(119);
  EXPECT_EQ(count(t, "Enemy(Clone)"), 0u);
  t.step(2);
  ASSERT_EQ(count(t, "Enemy(Clone)"), 1u);
  const engine::Object& made = t.object("Enemy(Clone)");
  const bool at_a = made.position() == engine::Vec3{1, 1, 0};
  EXPECT_TRUE(at_a || made.position() == (engine::Vec3{2, 2, 0}));
  EXPECT_NEAR(std::abs(made.angle()), at_a ? 90 : 180, 1e-3);
}

// Through the physics room: a falling player enters the pit's trigger zone, keeps falling
// without control during the wait, and is put back at the start point.
// Past the level's last ground a fall ends like a pit, once, however long the player keeps
// falling while the respawn waits.
TEST(LevelManager, AFallBelowTheLevelRespawnsAsFromAPit) {
  test::GameWorld t;
  fixture::set_progress(t, 2, 3, 2);
  t.load(fixture::level_scene({.objects = R"({"name": "ground", "position": [0, -1], "components": [
        {"class": "BoxCollider", "size": [4, 1]}]},)"}));
  engine::Object& p = player(t);
  p.add<engine::Body>();
  t.step(1);
  p.set_position({30, -1.5f - kFallBelowGround + 0.5f, 0});  // past the edge, not yet out
  t.step(5);
  EXPECT_EQ(log_count("Player Respawn"), 0u);
  frames_until(
      t, [&] { return log_count("Player Respawn") == 1; }, 60);
  EXPECT_LT(p.position().y, -1.5f - kFallBelowGround);
  t.step(50);
  EXPECT_EQ(log_count("Player Respawn"), 1u);
  frames_until(t, [&] { return p.get<PlayerController>()->enabled(); });
  EXPECT_NEAR(p.position().x, -4, 1e-3);
  EXPECT_NEAR(p.position().y, 2, 1e-3);
  EXPECT_EQ(store_value(t, keys::kPlayerCurrentLives), 2);
  EXPECT_EQ(PlayerHealth::playerHealth(), 3);

  t.step(1);
  p.set_position({30, -40, 0});  // a second fall is a second respawn
  frames_until(
      t, [&] { return log_count("Player Respawn") == 2; }, 5);
}

TEST(KillPlayer, FallingIntoThePitZoneRespawns) {
  test::GameWorld t;
  fixture::set_progress(t, 2, 3, 2);
  t.load(fixture::level_scene({.objects = R"({"name": "pit", "position": [0, -3], "components": [
        {"class": "BoxCollider", "size": [4, 1], "isTrigger": true}, {"class": "KillPlayer"}]},)"}));
  engine::Object& p = player(t);
  p.add<engine::Body>();
  auto* box = static_cast<engine::BoxCollider*>(p.add("BoxCollider"));
  ASSERT_NE(box, nullptr);
  frames_until(
      t, [&] { return log_count("Player Respawn") == 1; }, 120);
  EXPECT_FALSE(p.get<PlayerController>()->enabled());
  EXPECT_LT(p.position().y, -2);
  frames_until(t, [&] { return p.get<PlayerController>()->enabled(); });
  EXPECT_NEAR(p.position().x, -4, 1e-3);
  EXPECT_NEAR(p.position().y, 2, 1e-3);
  EXPECT_EQ(store_value(t, keys::kPlayerCurrentLives), 2);
  EXPECT_EQ(PlayerHealth::playerHealth(), 3);
}
