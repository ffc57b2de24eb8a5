// Boss movement: the ground patrol at a ledge and a wall, at full and half size. (The flying
// boss's patrol is tested with the other sine patrols.)

#include <gtest/gtest.h>

#include <algorithm>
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
      {"template": "boss", "position": [0, )" +
           std::to_string(0.82f * size) + R"(], "scale": [)" + std::to_string(size) + ", " +
           std::to_string(size) + "]}]}");
    auto& patrol = t.component<Boss_potrol>("boss");
    const engine::Object& boss = t.object("boss");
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

}  // namespace
