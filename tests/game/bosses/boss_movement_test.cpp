// Boss movement: the ground patrol at a ledge and a wall, at full and half size, and the flying
// patrol between its bounds with its shared bob.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "game/bosses/boss_patrol.h"
#include "support/game_world.h"

namespace {

// The slime king on a platform from x = -4 to 4 whose right end meets a wall: it walks left to
// the ledge, turns, walks right to the wall, turns, and so on, mirrored to face its way at the
// size it started with.
TEST(BossPatrol, TurnsAtALedgeAndAtAWallMirroredAtItsOwnSize) {
  for (const float size : {1.0f, 0.5f}) {
    SCOPED_TRACE(size);
    test::GameWorld t;
    t.load(R"({"objects": [
      {"name": "sounds", "components": [{"class": "SoundSource"}, {"class": "SoundManagers"}]},
      {"name": "platform", "tag": "Ground", "layer": 9, "position": [0, -0.5],
       "components": [{"class": "BoxCollider", "size": [8, 1]}]},
      {"name": "wall", "tag": "Ground", "layer": 9, "position": [4.5, 1.5],
       "components": [{"class": "BoxCollider", "size": [1, 5]}]},
      {"template": "BossSlime", "position": [0, )" +
           std::to_string(0.82f * size) + R"(], "scale": [)" + std::to_string(size) + ", " +
           std::to_string(size) + "]}]}");
    auto& patrol = t.component<Boss_potrol>("BossSlime");
    const engine::Object& boss = t.object("BossSlime");
    float left = 0, right = 0, lowest = 10;
    int at_ledge = 0, at_wall = 0;
    bool was_right = false;
    for (int i = 0; i < 60 * 20; ++i) {
      t.step();
      left = std::min(left, boss.position().x);
      right = std::max(right, boss.position().x);
      lowest = std::min(lowest, boss.position().y);
      EXPECT_FLOAT_EQ(boss.local_scale().x, patrol.moveRight ? -size : size) << "frame " << i;
      if (patrol.moveRight != was_right) {
        ++(patrol.moveRight ? at_ledge : at_wall);
        was_right = patrol.moveRight;
      }
    }
    EXPECT_FLOAT_EQ(patrol.ySize, size);
    EXPECT_GE(at_ledge, 2);
    EXPECT_GE(at_wall, 2);
    EXPECT_GT(lowest, 0) << "never fell off the ledge";
    EXPECT_LT(left, -2.5f);
    EXPECT_GT(right, 2.0f);
    EXPECT_LT(right + 0.9f * size, 4.0f) << "turned before the wall";
  }
}

// A flying patrol: an object with ScullBossPatrol at (x, 3), facing as given.
std::string flyer(const std::string& name, float x, bool facing_right) {
  return R"({"name": ")" + name + R"(", "position": [)" + std::to_string(x) +
         R"(, 3], "components": [{"class": "ScullBossPatrol", "facingRight": )" +
         (facing_right ? "true" : "false") + "}]}";
}

TEST(FlyingPatrol, SweepsBetweenItsBoundsAndBobsInStepWithOthers) {
  test::GameWorld t;
  t.load(R"({"objects": [)" + flyer("a", -5, true) + "," + flyer("b", 0, false) + "]}");
  auto& a = t.component<ScullBossPatrol>("a");
  auto& b = t.component<ScullBossPatrol>("b");
  const float step = 5.0f / 60;  // units a frame at the default speed
  float lowest = 10, highest = 0;
  int turns = 0;
  bool facing = a.facingRight;
  for (int i = 0; i < 60 * 20; ++i) {
    t.step();
    EXPECT_GE(a.pos.x, ScullBossPatrol::kLeftTurn - 2 * step);
    EXPECT_LE(a.pos.x, ScullBossPatrol::kRightTurn + 2 * step);
    const float bob_a = t.object("a").position().y - a.pos.y;
    const float bob_b = t.object("b").position().y - b.pos.y;
    EXPECT_FLOAT_EQ(bob_a, bob_b) << "the bob follows the shared game time";
    lowest = std::min(lowest, bob_a);
    highest = std::max(highest, bob_a);
    EXPECT_EQ(t.object("a").local_scale().x > 0, a.facingRight);
    turns += a.facingRight != facing;
    facing = a.facingRight;
  }
  EXPECT_GE(turns, 4);
  EXPECT_NEAR(highest, 0.5f, 0.02f);
  EXPECT_NEAR(lowest, -0.5f, 0.02f);
}

TEST(FlyingPatrol, LeftOfItsLeftBoundItTurnsRightInItsFirstFrame) {
  test::GameWorld t;
  t.load(R"({"objects": [)" + flyer("a", -20, false) + "]}");
  t.step();
  const auto& a = t.component<ScullBossPatrol>("a");
  EXPECT_TRUE(a.facingRight);
  EXPECT_GT(a.pos.x, -20);
  EXPECT_GT(t.object("a").local_scale().x, 0);
}

// At the defaults the bob repeats every 2 pi / 20 s, about 0.31 s.
TEST(FlyingPatrol, TheDefaultBobHasAPeriodOfAboutAThirdOfASecond) {
  test::GameWorld t;
  t.load(R"({"objects": [)" + flyer("a", -5, true) + "]}");
  auto& a = t.component<ScullBossPatrol>("a");
  std::vector<double> rising;  // times the bob crosses zero upwards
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

}  // namespace
