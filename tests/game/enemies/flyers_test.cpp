// Flyers: every sine patrol between its own bounds with its bob, in step with the others; the
// chaser that only starts within its range; the straight flyer's fixed step.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/enemies/flyers.h"
#include "game/enemies/sine_patrol.h"
#include "support/game_world.h"

namespace {

// A patroller of class cls with its defaults at (x, 3).
std::string patroller(const std::string& name, const std::string& cls, float x) {
  return R"({"name": ")" + name + R"(", "position": [)" + std::to_string(x) +
         R"(, 3], "components": [{"class": ")" + cls + R"("}]})";
}

// Every member of the family, placed in the middle of its bounds: it sweeps right first, turns
// just past each bound (its base position, not its bob, is what turns it), mirrors to face its
// way, and bobs within its magnitude.
TEST(SinePatrol, EveryMemberSweepsBetweenItsOwnBoundsAndBobs) {
  for (const SinePatrolRow& row : kSinePatrolRows) {
    SCOPED_TRACE(std::string(row.class_name));
    test::GameWorld t;
    const float middle = (row.left_turn + row.right_turn) / 2;
    t.load(R"({"objects": [)" + patroller("f", std::string(row.class_name), middle) + "]}");
    auto& f = t.component<SinePatrol>("f");
    const float step = 5.0f / 60;
    float left = middle, right = middle, bob_min = 0, bob_max = 0;
    t.step();
    EXPECT_TRUE(f.facingRight);
    EXPECT_GT(f.pos.x, middle) << "first to the right";
    for (int i = 0; i < 60 * 12; ++i) {
      t.step();
      left = std::min(left, f.pos.x);
      right = std::max(right, f.pos.x);
      const float bob = t.object("f").position().y - f.pos.y;
      bob_min = std::min(bob_min, bob);
      bob_max = std::max(bob_max, bob);
      EXPECT_EQ(t.object("f").local_scale().x > 0, f.facingRight);
    }
    EXPECT_NEAR(left, row.left_turn, 2 * step);
    EXPECT_NEAR(right, row.right_turn, 2 * step);
    EXPECT_LE(bob_max, 0.5f + 1e-4f);
    EXPECT_GE(bob_min, -0.5f - 1e-4f);
    EXPECT_GT(bob_max, 0.45f);
  }
}

// A bat at 85 goes right at 5 units a second until its base passes 97.52.
TEST(SinePatrol, ABatTurnsOnlyOnceItsBasePassesTheBound) {
  test::GameWorld t;
  t.load(R"({"objects": [)" + patroller("bat", "batpatrol", 85) + "]}");
  auto& bat = t.component<SinePatrol>("bat");
  t.step();
  const float after_one = bat.pos.x;
  t.step(60);
  EXPECT_NEAR(bat.pos.x - after_one, 5, 1e-3) << "5 units in a second";
  ASSERT_TRUE(t.step_until([&] { return !bat.facingRight; }, 300));
  EXPECT_GT(bat.pos.x + 5.0f / 60, 97.52f) << "its base had passed the bound before the step back";
  EXPECT_LT(t.object("bat").local_scale().x, 0);
}

TEST(SinePatrol, PatrollersBobInStep) {
  test::GameWorld t;
  t.load(R"({"objects": [)" + patroller("a", "battwo", 20) + "," + patroller("b", "LavalBird", 50) +
         "]}");
  for (int i = 0; i < 120; ++i) {
    t.step();
    EXPECT_FLOAT_EQ(t.object("a").position().y - t.component<SinePatrol>("a").pos.y,
                    t.object("b").position().y - t.component<SinePatrol>("b").pos.y);
  }
}

// The skull boss's flight is a member too: placed left of its bound and facing left, it turns
// right in its first frame.
TEST(SinePatrol, LeftOfItsLeftBoundItTurnsRightInItsFirstFrame) {
  test::GameWorld t;
  t.load(R"({"objects": [{"name": "skull", "position": [-20, 3], "components": [
      {"class": "ScullBossPatrol", "facingRight": false}]}]})");
  t.step();
  const auto& skull = t.component<SinePatrol>("skull");
  EXPECT_TRUE(skull.facingRight);
  EXPECT_GT(skull.pos.x, -20);
  EXPECT_GT(t.object("skull").local_scale().x, 0);
}

// At the defaults the bob repeats every 2 pi / 20 s, about 0.31 s.
TEST(SinePatrol, TheDefaultBobHasAPeriodOfAboutAThirdOfASecond) {
  test::GameWorld t;
  t.load(R"({"objects": [)" + patroller("a", "batthree", 5) + "]}");
  auto& a = t.component<SinePatrol>("a");
  std::vector<double> rising;  // the bob crossing zero upwards
  float last = 0;
  for (int i = 0; i < 120; ++i) {
    t.step();
    const float bob = t.object("a").position().y - a.pos.y;
    if (i > 0 && last < 0 && bob >= 0) rising.push_back(t.time());
    last = bob;
  }
  ASSERT_GE(rising.size(), 3u);
  EXPECT_NEAR(rising[2] - rising[1], 2 * 3.14159265 / 20, 1.0 / 60);
}

// The character on its layer, at x; a chaser with a range of 3 at 0.
std::string chase_scene(float player_x) {
  return R"({"objects": [
    {"name": "player", "tag": "Player", "layer": 11, "position": [)" +
         std::to_string(player_x) + R"(, 0], "components": [
      {"class": "BoxCollider", "size": [0.6, 1.4]}, {"class": "player_move"}]},
    {"name": "fly", "components": [{"class": "EnemyFLy", "playerRange": 3, "Speed": 2,
      "playerLayer": [11]}]}]})";
}

TEST(Chaser, StaysPutOutOfRangeButFacesTheCharacter) {
  for (const float x : {-5.0f, 5.0f}) {
    SCOPED_TRACE(x);
    test::GameWorld t;
    t.load(chase_scene(x));
    t.step(60);
    EXPECT_FALSE(t.component<EnemyFLy>("fly").playerinRange);
    EXPECT_EQ(t.object("fly").position(), (engine::Vec3{0, 0, 0}));
    EXPECT_FLOAT_EQ(t.object("fly").local_scale().x, x < 0 ? 1.0f : -1.0f);
  }
}

TEST(Chaser, WithinRangeItClosesInAtItsSpeedWithoutOvershooting) {
  test::GameWorld t;
  t.load(chase_scene(2.5f));
  t.step();
  EXPECT_TRUE(t.component<EnemyFLy>("fly").playerinRange);
  const float first = t.object("fly").position().x;
  t.step(30);
  EXPECT_NEAR(t.object("fly").position().x - first, 1.0f, 1e-3) << "2 units a second";
  t.step(120);
  EXPECT_NEAR(t.object("fly").position().x, 2.5f, 1e-4) << "it stops at the character";
}

// 0.1 units a physics step whatever the frame rate: 50 steps a second.
TEST(StraightFlyer, MovesAFixedStepEachPhysicsStep) {
  test::GameWorld t;
  t.load(R"({"objects": [{"name": "eagle", "position": [0, 2], "components": [
      {"class": "EagleFly", "horizonalSpeed": 0.1, "verticalSpeed": 2, "aplitude": 1}]}]})");
  t.step();
  const float x0 = t.object("eagle").position().x;
  t.step(60);
  EXPECT_NEAR(t.object("eagle").position().x - x0, 5.0f, 0.11f);
  EXPECT_NEAR(t.object("eagle").position().y, std::sin(static_cast<float>(t.real_time()) * 2) + 2,
              0.05f);
}

}  // namespace
