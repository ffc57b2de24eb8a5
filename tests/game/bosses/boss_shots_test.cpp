// Boss projectiles: the pooled fan bullet that is never made per shot, the fire that flies to
// where the character stood, and the skull's spinning shot.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/object/object.h"
#include "game/bosses/boss_shots.h"
#include "game/core/counters.h"
#include "game/enemies/aimed_shot.h"
#include "game/enemies/projectile_pool.h"
#include "game/enemies/splash_shot.h"
#include "support/game_world.h"

namespace {

const std::string kSounds =
    R"({"name": "sounds", "components": [{"class": "SoundSource"}, {"class": "SoundManagers"}]})";

// The character: an object tagged "Player" with a trigger-friendly body, standing at x.
std::string character(float x, float y = 0.75f) {
  return R"({"name": "player", "tag": "Player", "layer": 11, "position": [)" + std::to_string(x) +
         ", " + std::to_string(y) + R"(], "components": [
      {"class": "Body", "type": "kinematic"}, {"class": "BoxCollider", "size": [0.6, 1.4]}]})";
}

size_t venom(test::GameWorld& t) {
  size_t n = 0;
  for (engine::Object* o : t.world().objects()) n += o->name() == "VenomBall(Clone)";
  return n;
}

// A fan every 5 s: the first makes the 11 bullets, every later one takes them back from the pool
// once they have spent their 4 s.
TEST(FanBullet, BurstsReuseThePooledBulletsInsteadOfMakingMore) {
  test::GameWorld t;
  t.load(R"({"objects": [)" + kSounds + R"(,
    {"name": "pool", "components": [{"class": "boolet", "pooledBullet": "VenomBall"}]},
    {"name": "fan", "position": [0, 5], "components": [
      {"class": "fireboolets", "min": 5, "max": 5}]}]})");
  t.step();
  t.step_seconds(1.6f);  // the first fan leaves 1.5 s after initialisation
  EXPECT_EQ(venom(t), 11u);
  EXPECT_EQ(t.plays_of("spider"), 1);
  for (int fan = 2; fan <= 5; ++fan) {
    t.step_seconds(5);
    EXPECT_EQ(t.plays_of("spider"), fan);
    EXPECT_EQ(venom(t), 11u) << "fan " << fan << " made none";
  }
  EXPECT_EQ(ProjectilePool::instance(PoolKind::boolet)->bullets.size(), 11u);
}

TEST(FanBullet, HitsTheCharacterFliesOnAndGoesBackAfterFourSeconds) {
  test::GameWorld t;
  t.load(R"({"objects": [)" + kSounds + "," + character(2, 0) + R"(,
    {"template": "VenomBall", "position": [0, 0]}]})");
  auto& bullet = t.component<SplashShot>("VenomBall");
  bullet.moveDirection = {1, 0};
  shared_counters().health = 5;
  t.step_seconds(1);
  EXPECT_EQ(shared_counters().health, 4);
  EXPECT_EQ(t.plays_of("hIT"), 1);
  EXPECT_GT(t.object("VenomBall").position().x, 3) << "it flew on";
  t.step_seconds(2.9f);
  EXPECT_TRUE(t.find_any("VenomBall")->active());
  t.step_seconds(0.2f);
  EXPECT_FALSE(t.find_any("VenomBall")->active()) << "its 4 s are up";
}

// The fire flies to where the character was when it started, not where it is now, and shows its
// impact there.
TEST(TargetedFire, FliesToWhereTheCharacterWasAndEndsThere) {
  test::GameWorld t;
  t.load(R"({"objects": [)" + kSounds + "," + character(3, 8) + R"(,
    {"template": "Meteor", "position": [0, 5]}]})");
  t.step();
  t.object("player").set_position({-20, 8, 0});  // gone from there
  const auto& fire = t.component<BuletsLatBoss>("Meteor");
  EXPECT_EQ(fire.target, (engine::Vec2{3, 8}));
  ASSERT_TRUE(t.step_until([&] { return t.find("Meteor") == nullptr; }, 120));
  ASSERT_EQ(t.all_named("MeteorCrash(Clone)").size(), 1u);
  const engine::Vec3 at = t.all_named("MeteorCrash(Clone)")[0]->position();
  EXPECT_FLOAT_EQ(at.x, 3);
  EXPECT_FLOAT_EQ(at.y, 8);
}

TEST(TargetedFire, HitsTheCharacterOnTheWayAndLivesAtMostThreeSeconds) {
  test::GameWorld t;
  t.load(R"({"objects": [)" + kSounds + "," + character(4, 0) + R"(,
    {"template": "Meteor", "position": [0, 0], "override": [
      {"class": "BuletsLatBoss", "moveSpeed": 2}]}]})");
  shared_counters().health = 3;
  ASSERT_TRUE(t.step_until([&] { return t.find("Meteor") == nullptr; }, 180));
  EXPECT_EQ(shared_counters().health, 2);
  EXPECT_EQ(t.plays_of("hIT"), 1);

  test::GameWorld slow;
  slow.load(R"({"objects": [)" + kSounds + "," + character(40, 0) + R"(,
    {"template": "Meteor", "position": [0, 0], "override": [
      {"class": "BuletsLatBoss", "moveSpeed": 1}]}]})");
  slow.step();
  slow.step_seconds(2.95f);
  EXPECT_NE(slow.find("Meteor"), nullptr);
  slow.step_seconds(0.1f);
  EXPECT_EQ(slow.find("Meteor"), nullptr);
  EXPECT_TRUE(slow.all_named("MeteorCrash(Clone)").empty()) << "it never reached its target";
}

// The skull's shot spins in place until aimed, flies, hurts and flies on, ends on the ground
// and leaves once out of the camera's view.
struct SkullShot : test::GameWorld {
  explicit SkullShot(const std::string& extra = "") {
    load(R"({"objects": [)" + kSounds + R"(,
      {"name": "camera", "position": [0, 0, -10], "components": [{"class": "Camera",
        "size": 5}]},
      {"template": "SkullFlame", "position": [0, 2]})" +
         extra + "]}");
    step();
  }
  AimedShot& shot() { return component<AimedShot>("SkullFlame"); }
};

TEST(SkullShot, SpinsInPlaceUntilAimedAndIsNeverRemovedMeanwhile) {
  SkullShot t;
  const engine::Object& saw = t.object("saw");
  const float before = saw.local_rotation().angle_z();
  t.step(90);
  EXPECT_NEAR(saw.local_rotation().angle_z() - before, 90, 0.01) << "a degree a frame";
  EXPECT_EQ(t.object("SkullFlame").position(), (engine::Vec3{0, 2, 0}));
  EXPECT_FLOAT_EQ(t.shot().speed, 6);
}

TEST(SkullShot, FliesOnAfterAHitAndLeavesWhenOutOfView) {
  SkullShot t("," + character(3, 2));
  shared_counters().health = 4;
  t.shot().SetDirection({2, 0});
  EXPECT_FLOAT_EQ(t.shot()._direction.x, 1);
  t.step(40);
  EXPECT_EQ(shared_counters().health, 3);
  ASSERT_NE(t.find("SkullFlame"), nullptr) << "it flies on";
  float last_x = 0;
  ASSERT_TRUE(t.step_until(
      [&] {
        engine::Object* o = t.find("SkullFlame");
        if (o) last_x = o->position().x;
        return o == nullptr;
      },
      120));
  EXPECT_GT(last_x, 5 * 16.0f / 9 - 0.2f) << "at the right edge of the view";
}

TEST(SkullShot, EndsOnTheGroundWithItsImpact) {
  SkullShot t(R"(, {"name": "rock", "tag": "Ground", "layer": 9, "position": [0, -1],
      "components": [{"class": "BoxCollider", "size": [4, 1]}]})");
  t.shot().SetDirection({0, -1});
  ASSERT_TRUE(t.step_until([&] { return t.find("SkullFlame") == nullptr; }, 60));
  ASSERT_EQ(t.all_named("FlameBurst(Clone)").size(), 1u);
  EXPECT_GT(t.all_named("FlameBurst(Clone)")[0]->position().y, -0.7f) << "where it met the rock";
}

}  // namespace
