// Shooters: arrow traps and their zone, the hits of every projectile with the knockback
// contract, the horizontal shot, the icicle, the fans and their pools, the rock thrower and the
// switch that turns shooters on and off.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "enemy_fixture.h"
#include "engine/object/object.h"
#include "engine/physics/body.h"
#include "game/core/counters.h"
#include "game/core/store_keys.h"
#include "game/enemies/aimed_shot.h"
#include "game/enemies/arrows.h"
#include "game/enemies/ground_patrol.h"
#include "game/enemies/projectile_pool.h"
#include "game/enemies/radial_burst.h"
#include "game/enemies/splash_shot.h"
#include "game/player/player_fixture.h"
#include "game/player/player_health.h"
#include "support/game_world.h"

namespace {

using enemy_test::copies;

const std::string kSounds =
    R"({"name": "sounds", "components": [{"class": "SoundSource"}, {"class": "SoundManagers"}]})";

// A plain character that a test moves by hand: tagged "Player", named "player", a dynamic body
// without gravity so that it meets static zones too (a kinematic one would not).
std::string mover(float x, float y = 0.75f) {
  return R"({"name": "player", "tag": "Player", "layer": 11, "position": [)" + std::to_string(x) +
         ", " + std::to_string(y) + R"(], "components": [{"class": "Body", "gravityScale": 0,
         "fixedRotation": true}, {"class": "BoxCollider", "size": [0.6, 1.4]}]})";
}

// --- arrow traps -----------------------------------------------------------------------------

// An arrow trap at 0 whose zone reaches 9 units left, and the health bar the trap watches (the
// character alive: the store holds its health).
struct TrapWorld : test::GameWorld {
  explicit TrapWorld(const std::string& scene) {
    store().set(store_keys::kPlayerCurrentHealth, 5);
    load(scene);
  }
};

std::string trap_scene(const std::string& cls, bool from_left = false) {
  return R"({"objects": [)" + kSounds + "," + mover(20) + R"(,
    {"name": "health", "components": [{"class": "HealthPlayer", "maxPlayerHealth": 9}]},
    {"name": "trap", "layer": "EnemyHurt", "components": [
      {"class": "BoxCollider", "isTrigger": true, "size": [9, 3], "offset": [-5, 0]},
      {"class": ")" +
         cls + R"(", "arrowPrefab": "Arrow", "arrowspeed": -8, "arrowDealy": 1,
       "fromLeft": )" +
         (from_left ? "true" : "false") + "}]}]}";
}

TEST(ArrowTrap, ShootsAtItsIntervalOnlyWhileTheCharacterIsInItsZone) {
  TrapWorld t(trap_scene("enemyarrow"));
  t.step(60);
  EXPECT_EQ(t.plays_of("arrow"), 0) << "nobody there";
  t.object("player").set_position({-5, 0.75, 0});
  t.step(2);  // the zone sees it in the next physics step, the arrow leaves in that frame
  EXPECT_EQ(t.plays_of("arrow"), 1) << "the first at once";
  t.step_seconds(0.95f);
  EXPECT_EQ(t.plays_of("arrow"), 1);
  t.step_seconds(0.1f);
  EXPECT_EQ(t.plays_of("arrow"), 2) << "the next a second later";
  t.object("player").set_position({20, 0.75, 0});
  t.step_seconds(3);
  EXPECT_EQ(t.plays_of("arrow"), 2) << "none after it left";
}

TEST(ArrowTrap, AfterTheCharacterDiesInsideItWaitsForItToComeBack) {
  TrapWorld t(trap_scene("enemyarrow"));
  t.object("player").set_position({-5, 0.75, 0});
  t.step(3);
  ASSERT_EQ(t.plays_of("arrow"), 1);
  t.component<PlayerHealth>("health").isDead = true;
  t.step();
  t.component<PlayerHealth>("health").isDead = false;  // back, still in the zone
  t.step_seconds(3);
  EXPECT_EQ(t.plays_of("arrow"), 1);
  t.object("player").set_position({20, 0.75, 0});
  t.step(2);
  t.object("player").set_position({-5, 0.75, 0});
  t.step(2);
  EXPECT_EQ(t.plays_of("arrow"), 2) << "in again";
}

// With the same fromLeft the two traps draw their arrows half a turn apart; the flight comes
// from the speed alone.
TEST(ArrowTrap, TheTwoClassesDrawTheirArrowsOppositeWays) {
  for (const bool from_left : {false, true}) {
    float angle[2] = {0, 0};
    int i = 0;
    for (const char* cls : {"enemyarrow", "enemyArrowright1"}) {
      TrapWorld t(trap_scene(cls, from_left));
      t.object("player").set_position({-5, 0.75, 0});
      t.step(3);
      ASSERT_EQ(copies(t, "Arrow"), 1u) << cls;
      engine::Object* arrow = t.all_named("Arrow(Clone)")[0];
      angle[i++] = std::fabs(arrow->angle());
      EXPECT_FLOAT_EQ(arrow->get<ArrowRange>()->dir.x, -8);
    }
    EXPECT_NEAR(std::fabs(angle[0] - angle[1]), 180, 1e-3) << "fromLeft " << from_left;
  }
}

// --- hits on the character -----------------------------------------------------------------

struct HitCase {
  const char* what;
  std::string object;  // placed right of the character, coming at it
  int damage;
};

class ProjectileHit : public testing::TestWithParam<HitCase> {};

// Each hurts by its own damage, sounds "hIT" and starts the knockback: the count takes the
// controller's own length, and the hit comes from the right.
TEST_P(ProjectileHit, HurtsByItsOwnDamageAndKnocksBackFromItsSide) {
  const HitCase& c = GetParam();
  player_test::PlayerWorld t(kSounds.substr(0, 0) + c.object);
  shared_counters().health = 10;
  ASSERT_TRUE(t.step_until([&] { return shared_counters().health < 10; }, 120)) << c.what;
  EXPECT_EQ(shared_counters().health, 10 - c.damage);
  EXPECT_GE(t.plays_of("hIT"), 1);
  EXPECT_GT(t.move().knockbackCount, player_test::kKnockbackLenght - 0.02f);
  EXPECT_LE(t.move().knockbackCount, player_test::kKnockbackLenght);
  EXPECT_TRUE(t.move().knockFromRight);
}

INSTANTIATE_TEST_SUITE_P(
    Shooters, ProjectileHit,
    testing::Values(HitCase{"arrow", R"({"template": "Arrow", "position": [2, 0.8], "override": [
            {"class": "ArrowRange", "dir": [-6, 0]},
            {"class": "EnemyArowDestroj", "damageToGive": 2}]})",
                            2},
                    HitCase{"aimed shot",
                            R"({"template": "Turret", "position": [3, 0.8], "override": [
            {"class": "PointAIM", "spawnTime": 0.2}]})",
                            1},  // the turret's shot, with the shot template's own damage
                    HitCase{"fire", R"({"template": "FireBall", "position": [2, 0.8], "override": [
            {"class": "splashshoot", "damageToGive": 2, "moveDirection": [-1, 0]}]})",
                            2},
                    HitCase{"rock", R"({"template": "Rock", "position": [2, 0.8], "override": [
            {"class": "rocksplash", "damageToGive": 3, "moveDirection": [-1, 0]}]})",
                            3},
                    HitCase{"thrower's body",
                            R"({"name": "golem", "position": [1, 0.8], "components": [
            {"class": "Body", "gravityScale": 0, "velocity": [-1, 0]},
            {"class": "BoxCollider", "isTrigger": true, "size": [0.5, 1]},
            {"class": "rockhurt", "damageToGive": 2}]})",
                            2}),
    [](const testing::TestParamInfo<HitCase>& i) {
      std::string n = i.param.what;
      for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

// An arrow ends on the character; one that misses flies on (and goes when its time is up).
TEST(Arrow, EndsOnTheCharacterAndFliesOnWhenItMisses) {
  player_test::PlayerWorld t(R"({"template": "Arrow", "position": [3, 0.8], "override": [
      {"class": "ArrowRange", "dir": [-6, 0]}]},
    {"template": "Arrow", "name": "high", "position": [3, 4], "override": [
      {"class": "ArrowRange", "dir": [-6, 0]}]})");
  shared_counters().health = 5;
  t.step(60);
  EXPECT_EQ(t.find("Arrow"), nullptr);
  EXPECT_EQ(shared_counters().health, 4);
  ASSERT_NE(t.find("high"), nullptr);
  EXPECT_LT(t.object("high").position().x, -2) << "flying on";
}

// --- the horizontal shot and the icicle -------------------------------------------------------

TEST(HorizontalShot, HeadsForTheCharactersSideAndEndsOnItsFirstContactHarmlessly) {
  for (const float shot_x : {-4.0f, 4.0f}) {
    SCOPED_TRACE(shot_x);
    player_test::PlayerWorld t(R"({"template": "HorizontalShot", "position": [)" +
                               std::to_string(shot_x) + R"(, 3]},
      {"name": "wall", "position": [0, 3], "components": [{"class": "BoxCollider",
        "size": [0.2, 2]}]})");
    shared_counters().health = 5;
    const float start = t.object("HorizontalShot").position().x;
    t.step(3);
    const float x = t.object("HorizontalShot").position().x;
    EXPECT_EQ(x<start, shot_x> 0) << "towards the character's side";
    ASSERT_TRUE(t.step_until([&] { return t.find("HorizontalShot") == nullptr; }, 120))
        << "the wall between ends it";
    EXPECT_EQ(copies(t, "BoltPuff"), 1u);
    EXPECT_EQ(shared_counters().health, 5);
  }
}

// The icicle hangs until the character walks under it, then falls; one that misses is gone
// 1.5 s after it started to fall.
TEST(Icicle, DropsWhenTheCharacterComesUnderAndGoesAfterwards) {
  test::GameWorld t;
  t.load(R"({"objects": [)" + kSounds + "," + mover(-10) + R"(,
    {"template": "iceice", "position": [0, 4]}]})");
  t.step(60);
  EXPECT_FLOAT_EQ(t.object("iceice").position().y, 4) << "it hangs";
  t.object("player").set_position({0, 0.75, 0});
  t.step(2);
  t.object("player").set_position({-10, 0.75, 0});  // and away before it lands
  const double dropped = t.time();
  t.step(20);
  EXPECT_LT(t.object("iceice").position().y, 3.5f) << "falling";
  ASSERT_TRUE(t.step_until([&] { return t.find("iceice") == nullptr; }, 200));
  EXPECT_NEAR(t.time() - dropped, 1.5, 0.05);
}

TEST(Icicle, BumpingIntoTheCharacterHurtsWithoutKnockback) {
  player_test::PlayerWorld t(R"({"template": "iceice", "position": [0, 3]})");
  shared_counters().health = 5;
  ASSERT_TRUE(t.step_until([&] { return t.find("iceice") == nullptr; }, 120));
  EXPECT_EQ(shared_counters().health, 4);
  EXPECT_EQ(t.plays_of("hIT"), 1);
  EXPECT_EQ(t.move().knockbackCount, 0);
  EXPECT_EQ(copies(t, "IceShatter"), 1u);
}

// --- fans and pools ---------------------------------------------------------------------------

struct FanWorld : test::GameWorld {
  explicit FanWorld(const std::string& fan_fields, float turn = 0, bool pool = true,
                    float depth = 0) {
    load(R"({"objects": [)" + kSounds +
         (pool ? R"(,
      {"name": "pool", "components": [{"class": "shoot", "pooledBullet": "FireBall"}]})"
               : "") +
         R"(, {"name": "fan", "position": [0, 0, )" + std::to_string(depth) + R"(], "rotation": )" +
         std::to_string(turn) + R"(, "components": [{"class": "FireSplash", "min": 9, "max": 9)" +
         fan_fields + "}]}]}");
    step();
  }
  RadialBurst& burst() { return component<RadialBurst>("fan"); }
  std::vector<engine::Vec2> directions() {
    std::vector<engine::Vec2> out;
    for (const engine::ObjectRef& r : ProjectilePool::instance(PoolKind::shoot)->bullets) {
      const engine::Object* o = r.get();
      const engine::Vec2 d = o->get<SplashShot>()->moveDirection;
      out.push_back(o->rotation().rotate({d.x, d.y, 0}).xy());
    }
    return out;
  }
};

void expect_direction(engine::Vec2 d, float x, float y) {
  EXPECT_NEAR(d.x, x, 1e-5);
  EXPECT_NEAR(d.y, y, 1e-5);
}

// Degrees clockwise from straight up: the default fan goes from straight right (90) through
// straight down (180) to straight left (270).
TEST(Fan, TheDefaultFanRunsFromRightThroughDownToLeft) {
  FanWorld t("");
  t.burst().Fire();
  const std::vector<engine::Vec2> d = t.directions();
  ASSERT_EQ(d.size(), 11u);
  expect_direction(d[0], 1, 0);
  expect_direction(d[5], 0, -1);
  expect_direction(d[10], -1, 0);
  expect_direction(d[1], std::sin(108 * 3.1415927f / 180), std::cos(108 * 3.1415927f / 180));
  EXPECT_EQ(t.plays_of("spider"), 1);
}

// A fan without gaps: one projectile at the start angle, turned by the shooter's rotation; from
// a shooter off the z = 0 plane its direction is normalised with the depth.
struct OneShotFan {
  const char* what;
  float start, turn, depth;
  float x, y;  // the world direction times the speed factor
};

class SingleShotFan : public testing::TestWithParam<OneShotFan> {};

TEST_P(SingleShotFan, LeavesAtTheStartAngle) {
  const OneShotFan& c = GetParam();
  FanWorld t(R"(, "bulletsAmount": 0, "startAngels": )" + std::to_string(c.start), c.turn, true,
             c.depth);
  t.burst().Fire();
  const std::vector<engine::Vec2> d = t.directions();
  ASSERT_EQ(d.size(), 1u);
  expect_direction(d[0], c.x, c.y);
}

INSTANTIATE_TEST_SUITE_P(
    Fan, SingleShotFan,
    testing::Values(OneShotFan{"up_turned_a_quarter_anticlockwise", 0, 90, 0, -1, 0},
                    OneShotFan{"right_from_one_unit_deep", 90, 0, 1, 0.70710677f, 0},
                    OneShotFan{"down_from_one_unit_in_front", 180, 0, -1, 0, -0.70710677f}),
    [](const testing::TestParamInfo<OneShotFan>& i) { return std::string(i.param.what); });

TEST(Fan, ANegativeCountOrNoPoolSendsNothingButKeepsBursting) {
  for (const bool pool : {true, false}) {
    SCOPED_TRACE(pool);
    FanWorld t(pool ? R"(, "bulletsAmount": -1)" : "", 0, pool);
    t.burst().Fire();
    EXPECT_EQ(copies(t, "FireBall"), 0u);
    EXPECT_EQ(t.plays_of("spider"), 1);
    EXPECT_TRUE(t.burst().is_scheduled("Fire"));
  }
}

// A pool hands out its first inactive projectile and grows by one only when all are in use.
TEST(Pool, HandsOutInactiveProjectilesAndGrowsOnlyWhenAllAreInUse) {
  FanWorld t(R"(, "bulletsAmount": 2)");
  ProjectilePool& pool = *ProjectilePool::instance(PoolKind::shoot);
  engine::Object* a = pool.GetBullet();
  ASSERT_NE(a, nullptr);
  EXPECT_FALSE(a->active());
  EXPECT_EQ(pool.GetBullet(), a) << "still inactive, so the same one";
  a->set_active(true);
  engine::Object* b = pool.GetBullet();
  EXPECT_NE(b, a);
  EXPECT_EQ(pool.bullets.size(), 2u);
  b->set_active(true);
  a->set_active(false);
  EXPECT_EQ(pool.GetBullet(), a);
  EXPECT_EQ(pool.bullets.size(), 2u) << "no growth while one is free";
}

// Fire lives 4 s, rock 3 s, from each activation; a hit does not end them.
TEST(Pool, ProjectilesGoBackAfterTheirLifetime) {
  for (const auto& [name, cls, seconds] :
       {std::tuple{"FireBall", "splashshoot", 4.0f}, std::tuple{"Rock", "rocksplash", 3.0f}}) {
    SCOPED_TRACE(name);
    test::GameWorld t;
    t.load(R"({"objects": [)" + kSounds + R"(, {"template": ")" + std::string(name) +
           R"(", "position": [0, 0]}]})");
    t.step();
    t.step_seconds(seconds - 0.1f);
    EXPECT_TRUE(t.find_any(name)->active());
    t.step_seconds(0.15f);
    EXPECT_FALSE(t.find_any(name)->active());
    (void)cls;
  }
}

// While the character is away (its object inactive, as during a respawn) a turret finds nobody
// to aim at: no shot and no sound, though its schedule runs on; back, it aims at it again.
TEST(Turret, StaysSilentWhileTheCharacterIsAwayAndAimsAtItOnceBack) {
  test::GameWorld t;
  t.load(R"({"objects": [)" + kSounds + "," + mover(4, 3) + R"(,
    {"template": "Turret", "position": [0, 3], "override": [
      {"class": "PointAIM", "spawnTime": 0.5}]}]})");
  engine::Object& character = t.object("player");
  character.set_active(false);
  t.step_seconds(2);
  EXPECT_EQ(t.plays_of("spider"), 0);
  EXPECT_EQ(copies(t, "StarShot"), 0u);
  character.set_active(true);
  t.step_seconds(0.5f);
  EXPECT_EQ(t.plays_of("spider"), 1);
  ASSERT_EQ(copies(t, "StarShot"), 1u);
  const AimedShot* shot = t.all_named("StarShot(Clone)")[0]->get<AimedShot>();
  expect_direction(shot->_direction, 1, 0);
}

// --- the rock thrower and the switch ----------------------------------------------------------

TEST(RockThrower, ThrowsWhileTheCharacterIsNearAndWalksAgainWhenItLeaves) {
  test::GameWorld t;
  t.load(R"({"objects": [)" + kSounds + "," + mover(30) + R"(,
    {"name": "floor", "tag": "Ground", "layer": 9, "position": [0, -0.5],
     "components": [{"class": "BoxCollider", "size": [60, 1]}]},
    {"template": "RockThrower", "position": [0, 0.63]}]})");
  auto& walker = t.component<GroundWalker>("RockThrower");
  t.step(30);
  EXPECT_TRUE(walker.is_scheduled("Wallking")) << "patrolling";
  EXPECT_EQ(t.plays_of("rock-fire"), 0);

  t.object("player").set_position({t.object("RockThrower").position().x + 3, 0.75, 0});
  t.step(2);
  EXPECT_EQ(t.plays_of("rock-fire"), 1) << "a fan at once";
  EXPECT_EQ(copies(t, "Rock"), 5u);
  EXPECT_FALSE(walker.is_scheduled("Wallking")) << "the patrol stops";
  // Its body keeps the velocity it had: the character keeps up with it.
  for (int i = 0; i < 300; ++i) {
    t.object("player").set_position({t.object("RockThrower").position().x + 3, 0.75, 0});
    t.step();
  }
  EXPECT_GE(t.plays_of("rock-fire"), 2) << "and again after each pause";
  EXPECT_FALSE(walker.is_scheduled("Wallking"));

  t.object("player").set_position({40, 0.75, 0});
  t.step(2);
  const int fans = t.plays_of("rock-fire");
  EXPECT_TRUE(walker.is_scheduled("Wallking")) << "the patrol is back";
  t.step_seconds(4);
  EXPECT_EQ(t.plays_of("rock-fire"), fans) << "no fans once it left";
}

// A switch zone turns two turrets off while the character is away and on when it comes back.
TEST(ShooterSwitch, TurnsShootersOnWhenTheCharacterComesAndOffWhenItGoes) {
  test::GameWorld t;
  t.load(R"({"objects": [)" + kSounds + "," + mover(30) + R"(,
    {"name": "switch", "layer": "EnemyHurt", "components": [
      {"class": "BoxCollider", "isTrigger": true, "size": [10, 4]},
      {"class": "rockTriger", "shoot": "a", "sh": "b"}]},
    {"template": "Turret", "name": "a", "position": [-2, 3]},
    {"template": "Turret", "name": "b", "position": [2, 3]}]})");
  t.step_seconds(4);
  const int while_away = t.plays_of("spider");
  t.object("player").set_position({0, 0.75, 0});
  t.step(2);
  EXPECT_TRUE(t.find_any("a")->active() && t.find_any("b")->active());
  t.step_seconds(3.1f);
  EXPECT_GE(t.plays_of("spider") - while_away, 4) << "both firing every 1.5 s";
  EXPECT_GE(copies(t, "StarShot"), 1u);
  t.object("player").set_position({30, 0.75, 0});
  t.step(2);
  EXPECT_FALSE(t.find_any("a")->active() || t.find_any("b")->active());
  const int off = t.plays_of("spider");
  t.step_seconds(3.1f);
  EXPECT_EQ(t.plays_of("spider"), off) << "switched off: silent";
}

}  // namespace
