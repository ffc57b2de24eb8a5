// The thrown apple in flight: direction and spin from the character's facing, the end on any
// contact with its impact effect, and the damage it does by the tag of what it touched.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/physics/body.h"
#include "game/bosses/boss_health.h"
#include "game/core/counters.h"
#include "game/enemies/enemy_health.h"
#include "game/player/thrown_apple.h"
#include "player_fixture.h"

namespace {

using player_test::apples;
using player_test::PlayerWorld;

// Throws one apple now, facing the way the last horizontal input left the character.
engine::Object* throw_apple(PlayerWorld& t) {
  shared_counters().ammo = 1;
  t.press("Fire3");
  t.step();
  EXPECT_EQ(apples(t), 1u);
  return apples(t) ? t.all_named("ThrownApple(Clone)")[0] : nullptr;
}

class Facing : public testing::TestWithParam<bool> {};

// The direction is fixed when the apple starts: turning the character during its flight does
// not change it.
TEST_P(Facing, FliesAndSpinsTheWayTheCharacterFaced) {
  const bool left = GetParam();
  PlayerWorld t;
  t.set_axis("Horizontal", left ? -1.0f : 1.0f);
  t.step(2);
  t.set_axis("Horizontal", 0);
  t.step();
  engine::Object* apple = throw_apple(t);
  ASSERT_NE(apple, nullptr);
  t.set_axis("Horizontal", left ? 1.0f : -1.0f);  // turn round
  t.step(3);
  const auto& body = *apple->get<engine::Body>();
  const auto& knife = *apple->get<ThrownApple>();
  EXPECT_FLOAT_EQ(body.velocity().x, knife.speed);
  EXPECT_FLOAT_EQ(knife.speed, left ? -8 : 8);
  EXPECT_NEAR(body.angular_velocity(), left ? 540 : -540, 1e-2);
}

INSTANTIATE_TEST_SUITE_P(ThrownApple, Facing, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& i) {
                           return std::string(i.param ? "Left" : "Right");
                         });

// Ground, a wall, a pickup's trigger: it ends on each, with its effect and no damage.
TEST(ThrownApple, AnyContactEndsItWithTheImpactEffect) {
  for (const char* target : {
           R"({"name": "wall", "tag": "Ground", "layer": 9, "position": [2.5, 1],
               "components": [{"class": "BoxCollider", "size": [0.5, 3]}]})",
           R"({"name": "gem", "position": [2.5, 1], "components": [
               {"class": "BoxCollider", "size": [0.5, 3], "isTrigger": true}]})",
           R"({"name": "nothing", "position": [30, 0]})"}) {
    SCOPED_TRACE(target);
    PlayerWorld t(target);
    engine::Object* apple = throw_apple(t);
    ASSERT_NE(apple, nullptr);
    ASSERT_TRUE(t.step_until([&] { return apples(t) == 0; }, 180)) << "it ends (on the ground)";
    EXPECT_EQ(t.all_named("AppleImpact(Clone)").size(), 1u);
    EXPECT_EQ(t.plays_of("HitEnemy"), 0);
  }
}

// A target 2 units ahead, as tall as an apple flies, tagged and carrying the given health class.
std::string target(const std::string& tag, const std::string& health) {
  return R"({"name": "target", "tag": ")" + tag + R"(", "layer": 8, "position": [2.5, 1.5],
      "components": [{"class": "BoxCollider", "size": [0.6, 3]}, {"class": "SoundSource"},
        {"class": "ClipAnimation", "clip": "flashenemy"}, )" +
         health + "]}";
}

constexpr const char* kEnemyHealth = R"({"class": "EnemyHealth", "enemyHealth": 5,
    "coins": "GemPick", "apple": "Apple"})";

struct TagCase {
  const char* tag;
  const char* health_class;  // nullptr: EnemyHealth
  int left_after;            // hit points after one apple of 1
};

class TagRow : public testing::TestWithParam<TagCase> {};

TEST_P(TagRow, DamagesByTheTagOfWhatItTouches) {
  const TagCase& c = GetParam();
  std::string health = kEnemyHealth;
  if (c.health_class)
    health = R"({"class": ")" + std::string(c.health_class) +
             R"(", "enemyHealth": 5, "death": "BossDeath", "deathEfect": "EnemyHit")" +
             (std::string(c.health_class) == "Boss_life" ? R"(, "bossPrefab": "boss"})" : "}");
  PlayerWorld t(target(c.tag, health));
  throw_apple(t);
  ASSERT_TRUE(t.step_until([&] { return apples(t) == 0; }, 120));
  const int left = c.health_class ? t.component<BossHealth>("target").enemyHealth
                                  : t.component<EnemyHealth>("target").enemyHealth;
  EXPECT_EQ(left, c.left_after);
  EXPECT_EQ(t.plays_of("HitEnemy"), 1) << "the apple's sound";
  EXPECT_EQ(t.all_named("AppleImpact(Clone)").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    ThrownApple, TagRow,
    testing::Values(TagCase{"Enemy", nullptr, 4}, TagCase{"Bat", nullptr, 5},
                    TagCase{"Boss", "Boss_life", 4}, TagCase{"BossSpider", "BossSoiderHealth", 4},
                    TagCase{"BossScull", "BossScul", 4}, TagCase{"LastBoss", "LastBoosLife", 4},
                    TagCase{"Boss", "BossScul", 5}),  // a boss tag with another boss's health
    [](const testing::TestParamInfo<TagCase>& i) {
      return std::string(i.param.tag) + "_" +
             (i.param.health_class ? i.param.health_class : "EnemyHealth");
    });

TEST(ThrownApple, TwoApplesInOneFrameDealDamageTwice) {
  PlayerWorld t(target("Enemy", kEnemyHealth));
  engine::World& w = t.world();
  const engine::Template& apple = w.get_template("ThrownApple");
  w.copy(apple, {2.0f, 0.7f, 0}, {});  // apart, or they would end on each other
  w.copy(apple, {2.0f, 1.2f, 0}, {});
  ASSERT_TRUE(t.step_until([&] { return apples(t) < 2; }, 10));
  EXPECT_EQ(apples(t), 0u) << "both ended in the same frame";
  EXPECT_EQ(t.component<EnemyHealth>("target").enemyHealth, 3);
  EXPECT_EQ(t.all_named("AppleImpact(Clone)").size(), 2u);
}

}  // namespace
