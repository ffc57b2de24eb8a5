// Enemy hit points: hits, the once-a-frame death with its effects and loot, the stomp, the
// player's contact trigger, the damaging zone, and the load-time checks.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "enemy_fixture.h"
#include "engine/anim/clip_animation.h"
#include "engine/base/error.h"
#include "engine/physics/body.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/counters.h"
#include "game/core/store_keys.h"
#include "game/enemies/enemy_health.h"
#include "game/player/player_fixture.h"
#include "support/temp_dir.h"

namespace {

using enemy_test::copies;
using enemy_test::Enemy;
using enemy_test::enemy;
using enemy_test::ground_scene;

struct Loaded : test::GameWorld {
  explicit Loaded(const std::string& objects) {
    load(ground_scene(objects));
    step(30);  // initialised and settled on the ground
  }
  EnemyHealth& health(const std::string& name = "enemy") { return component<EnemyHealth>(name); }
};

TEST(EnemyHealth, ThreeHitsOfOneKillInTheFrameAfterTheThird) {
  Loaded t(enemy({}));
  EnemyHealth& h = t.health();
  for (int hit = 1; hit <= 3; ++hit) {
    h.giveDamage(1);
    EXPECT_EQ(copies(t, "EnemyHit"), static_cast<size_t>(hit));
    EXPECT_TRUE(t.component<engine::ClipAnimation>("enemy").is_playing("flashenemy"));
    if (hit < 3) t.step();
  }
  EXPECT_EQ(h.enemyHealth, 0);
  EXPECT_EQ(t.plays_of("HitEnemy"), 3) << "the enemy's own hit sound, once a hit";
  ASSERT_NE(t.find("enemy"), nullptr) << "a hit does not kill by itself";
  EXPECT_EQ(t.plays_of("Dead"), 0);
  const engine::Vec3 last = t.object("enemy").position();

  t.step();
  EXPECT_EQ(t.find("enemy"), nullptr);
  EXPECT_EQ(t.plays_of("Dead"), 1);
  for (const char* left : {"EnemyDeath", "GemPick", "Apple"}) {
    SCOPED_TRACE(left);
    ASSERT_EQ(copies(t, left), 1u);
    const engine::Vec3 at = t.all_named(std::string(left) + "(Clone)")[0]->position();
    EXPECT_NEAR(at.x, last.x, 1e-4);
    EXPECT_NEAR(at.y, last.y, 1e-4);
  }
  t.step(10);
  EXPECT_EQ(t.plays_of("Dead"), 1);
  EXPECT_EQ(copies(t, "GemPick"), 1u);
}

// Each hit of a frame shows; the death comes once, whatever the hit points went down to.
TEST(EnemyHealth, ManyHitsInOneFrameDieOnce) {
  Loaded t(enemy({}));
  for (int i = 0; i < 5; ++i) t.health().giveDamage(1);
  EXPECT_EQ(t.health().enemyHealth, -2);
  EXPECT_EQ(copies(t, "EnemyHit"), 5u);
  t.step(3);
  EXPECT_EQ(t.find("enemy"), nullptr);
  EXPECT_EQ(t.plays_of("Dead"), 1);
  EXPECT_EQ(copies(t, "EnemyDeath"), 1u);
  EXPECT_EQ(copies(t, "Apple"), 1u);
}

// The character lands on an enemy at full health: it dies at once, and the character gets one
// push of 600 for one physics step (12 units/s on its mass of 1), not two.
TEST(EnemyHealth, AStompFromAboveKillsAtOnceAndLiftsOnce) {
  player_test::PlayerWorld t(enemy({.x = 5}));
  t.player().set_position({5, 3, 0});
  float highest = 0;
  bool gone = false;
  for (int i = 0; i < 120 && !gone; ++i) {
    t.step();
    gone = t.find("enemy") == nullptr;
  }
  ASSERT_TRUE(gone);
  EXPECT_EQ(t.plays_of("Dead"), 1);
  EXPECT_EQ(copies(t, "EnemyDeath"), 1u);
  EXPECT_EQ(shared_counters().health, 0) << "the stomp did not hurt the character";
  for (int i = 0; i < 10; ++i) {
    t.step();
    highest = std::max(highest, t.body().velocity().y);
  }
  EXPECT_GT(highest, 10.0f);
  EXPECT_LT(highest, 12.5f);
}

TEST(EnemyHealth, TheCharacterWalkingIntoItIsHurtAndDoesNotKillIt) {
  player_test::PlayerWorld t(enemy({.x = 3}));
  shared_counters().health = 3;
  t.set_axis("Horizontal", 1);
  t.step(90);  // into the enemy, through it while flashing, and on
  EXPECT_NE(t.find("enemy"), nullptr);
  EXPECT_EQ(t.component<EnemyHealth>("enemy").enemyHealth, 3);
  EXPECT_EQ(shared_counters().health, 2);
  EXPECT_EQ(t.plays_of("Dead"), 0);
}

// While it flashes after a hit the character passes through enemies, their hurt zones too: a
// second slime (the real template) does not hurt it then; if the character is still inside when
// the flash ends, the zone meets it again and hurts.
struct PassCase {
  const char* what;
  bool leaves_before_the_flash_ends;
  int hits;
};

class PassingThrough : public testing::TestWithParam<PassCase> {};

TEST_P(PassingThrough, AFlashingCharacterIsNotHurtByTheEnemiesItMeets) {
  const PassCase& c = GetParam();
  player_test::PlayerWorld t(player_test::still_slime("a", 3) + "," +
                             player_test::still_slime("b", 8));
  shared_counters().health = 5;
  t.player().set_position({2.27f, 0.76f, 0});
  t.step(2);
  ASSERT_EQ(shared_counters().health, 4) << "hurt by the first, and flashing";
  t.player().set_position({7.27f, 0.76f, 0});
  t.step(6);
  EXPECT_EQ(shared_counters().health, 4) << "the second does not hurt while it flashes";
  if (c.leaves_before_the_flash_ends) t.player().set_position({-5, 0.76f, 0});
  t.step_seconds(0.4f);  // the flash (0.4 s from the hit) is over, a second one would not be
  EXPECT_EQ(shared_counters().health, 5 - c.hits);
}

INSTANTIATE_TEST_SUITE_P(EnemyHealth, PassingThrough,
                         testing::Values(PassCase{"LeavesInTime", true, 1},
                                         PassCase{"StaysInside", false, 2}),
                         [](const testing::TestParamInfo<PassCase>& i) {
                           return std::string(i.param.what);
                         });

// Without the flashing that lets the character pass, the bodies touch side to side: the contact
// lies below the stomp point and kills nothing.
TEST(EnemyHealth, ASideContactOfTheBodiesDoesNotStomp) {
  Loaded t(enemy({}) + R"(,
    {"name": "pusher", "tag": "Player", "layer": 11, "position": [-2, 0.7],
     "components": [{"class": "Body", "type": "kinematic", "velocity": [2, 0]},
                    {"class": "BoxCollider", "size": [0.6, 1.4]}]})");
  t.step(60);
  ASSERT_NE(t.find("enemy"), nullptr);
  EXPECT_GT(t.object("enemy").position().x, 0.3f) << "pushed from the side";
  EXPECT_EQ(t.health().enemyHealth, 3);
}

// A player with the contact trigger at its feet falls on enemies moving right.
std::string feet_player(float x) {
  return R"({"name": "player", "tag": "Player", "layer": 11, "position": [)" + std::to_string(x) +
         R"(, 3], "components": [{"class": "Body", "fixedRotation": true, "mass": 1,
         "velocity": [1.5, 0]}, {"class": "BoxCollider", "size": [0.6, 1.4]}],
     "children": [{"name": "feet", "layer": 11, "position": [0, -0.75], "components": [
       {"class": "BoxCollider", "size": [0.5, 0.2], "isTrigger": true},
       {"class": "EnemyContakt", "damageToGive": 1, "bounceOnEnemy": 7}]}]})";
}

TEST(EnemyStomp, DamagesTheEnemyAndBouncesKeepingTheHorizontalSpeed) {
  test::GameWorld t;
  t.load(ground_scene(enemy({.x = 0.3f}) + "," + feet_player(0)));
  engine::Body* body = nullptr;
  bool hit = false;
  for (int i = 0; i < 120 && !hit; ++i) {
    t.step();
    body = &t.component<engine::Body>("player");
    hit = t.component<EnemyHealth>("enemy").enemyHealth == 2;
  }
  ASSERT_TRUE(hit);
  EXPECT_NEAR(body->velocity().x, 1.5f, 1e-4);
  EXPECT_GT(body->velocity().y, 6.5f);  // 7, less at most one step of gravity
  EXPECT_EQ(t.plays_of("HitEnemy"), 1) << "the enemy's own sound; the trigger plays none";
}

TEST(EnemyStomp, AnEnemyPartWithoutHitPointsNeitherTakesDamageNorBounces) {
  test::GameWorld t;
  t.load(ground_scene(R"({"name": "shell", "tag": "Enemy", "layer": 8, "position": [0.3, 0.3],
      "components": [{"class": "BoxCollider", "size": [0.8, 0.6]}]},)" +
                      feet_player(0)));
  t.step(120);
  EXPECT_LT(t.component<engine::Body>("player").velocity().y, 1.0f);
  EXPECT_LT(t.object("player").position().y, 1.5f) << "it landed and stays";
}

TEST(PlatformKill, DamagesEveryEnemyEnteringWithTheHitSound) {
  Loaded t(enemy({.name = "a", .x = -3, .y = 2}) + "," + enemy({.name = "b", .x = 3, .y = 2}) +
           R"(,
    {"name": "zoneA", "position": [-3, 0.3], "components": [
      {"class": "BoxCollider", "size": [2, 0.6], "isTrigger": true},
      {"class": "PlatformKill", "damageToGive": 2}]},
    {"name": "crate", "tag": "Untagged", "position": [-1, 3], "components": [
      {"class": "Body"}, {"class": "BoxCollider", "size": [0.5, 0.5]}]})");
  EXPECT_EQ(t.health("a").enemyHealth, 1);
  EXPECT_EQ(t.health("b").enemyHealth, 3);
  EXPECT_EQ(t.plays_of("HitEnemy"), 2);  // the zone's and the enemy's own
}

// --- load-time checks ---------------------------------------------------------------------

struct BadTemplate {
  const char* what;
  std::string components;
  const char* field;
};

class EnemyTemplateErrors : public testing::TestWithParam<BadTemplate> {};

TEST_P(EnemyTemplateErrors, NameTheFileTheObjectAndTheField) {
  const BadTemplate& c = GetParam();
  test::GameWorld t;  // the game's classes
  test::TempDir dir;
  dir.write("templates/GemPick.json", R"({"name": "GemPick"})");
  dir.write("templates/Apple.json", R"({"name": "Apple"})");
  dir.write("templates/Bad.json", R"({"name": "Bad", "children": [{"name": "body",
      "components": [)" + c.components +
                                      "]}, {\"name\": \"p\"}]}");
  engine::World world(dir.path());
  try {
    world.get_template("Bad");
    FAIL() << c.what << ": loaded";
  } catch (const engine::DataError& e) {
    const std::string msg = e.what();
    EXPECT_NE(msg.find("Bad.json"), std::string::npos) << msg;
    EXPECT_NE(msg.find("Bad/body"), std::string::npos) << msg;
    EXPECT_NE(msg.find(c.field), std::string::npos) << msg;
  }
}

INSTANTIATE_TEST_SUITE_P(
    EnemyHealth, EnemyTemplateErrors,
    testing::Values(BadTemplate{"no coin loot", R"({"class": "EnemyHealth", "apple": "Apple"})",
                                "EnemyHealth.coins"},
                    BadTemplate{"no apple loot", R"({"class": "EnemyHealth", "coins": "GemPick"})",
                                "EnemyHealth.apple"},
                    BadTemplate{"loot of no such template",
                                R"({"class": "EnemyHealth", "coins": "GemPick", "apple": "Pear"})",
                                "EnemyHealth.apple"},
                    BadTemplate{"missing waypoint",
                                R"({"class": "EnemyScool", "wayPoints": ["Bad/p", "Bad/q"]})",
                                "EnemyScool.wayPoints"},
                    BadTemplate{
                        "missing probe",
                        R"({"class": "EnemyPatrol", "wallChek": "Bad/p", "edgeChek": "Bad/edge"})",
                        "EnemyPatrol.edgeChek"}),
    [](const testing::TestParamInfo<BadTemplate>& i) {
      std::string n = i.param.what;
      for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

// Hits as usual flash red and start over; with flashing reduced they ease into a soft tint and
// back over half a second, and a second hit within it does not start it over: the colour never
// jumps.
TEST(EnemyHealth, WithFlashingReducedHitsEaseIntoATintThatHitsDoNotRestart) {
  struct Case {
    bool reduced;
    const char* clip;
  };
  for (const Case& c : {Case{false, "flashenemy"}, Case{true, "tintenemy"}}) {
    SCOPED_TRACE(c.clip);
    Loaded t(enemy({.health = 10}));
    t.store().set(store_keys::kSettingsReduceFlashing, c.reduced ? 1 : 0);
    auto& sprite = t.component<engine::SpriteRenderer>("enemy");
    auto& flash = t.component<engine::ClipAnimation>("enemy");
    float last = sprite.color().g, largest = 0;
    for (int frame = 0; frame < 40; ++frame) {
      if (frame == 0 || frame == 6) t.health().giveDamage(1);
      EXPECT_EQ(flash.is_playing(c.clip),
                frame < 6 || (frame < 18 && !c.reduced) || (frame < 30 && c.reduced))
          << "frame " << frame;
      t.step();
      largest = std::max(largest, std::fabs(sprite.color().g - last));
      last = sprite.color().g;
    }
    // The sprite's green from one frame to the next: red at a stroke, or a tenth at most.
    if (c.reduced)
      EXPECT_LE(largest, 0.1f);
    else
      EXPECT_EQ(largest, 1.0f);
    EXPECT_EQ(sprite.color(), (engine::Color{1, 1, 1, 1})) << "back as it was";
  }
}

}  // namespace
