// A character lost in the skull's fight is not shut out of it: the gates stay down while the
// skull lives, so boss level 3's checkpoint stands inside them, and after the death the
// character comes back between the gates with the skull and its gate still there. (A
// checkpoint before the arena would bring it back outside gates it cannot cross.)

#include <gtest/gtest.h>

#include "engine/object/object.h"
#include "engine/scene/world.h"
#include "game/level_fixture.h"
#include "game/player/player_health.h"
#include "support/game_world.h"

namespace {

TEST(SkullArena, ALossInTheFightComesBackInsideTheGates) {
  test::GameWorld t;
  fixture::set_progress(t, 3, 3, 3);
  t.load_scene("Boss_level_3");
  t.step(200);  // past the level's start
  engine::Object* player = t.find("player");
  ASSERT_NE(player, nullptr);
  player->set_position({-18, 4.8f, 0});  // into the arena, over its checkpoint
  t.step(240);                           // the skull and its gate come
  engine::Object* left = t.find("gateLeft");
  engine::Object* right = t.find("gateRight");
  ASSERT_NE(t.find("bossScull(Clone)"), nullptr);
  ASSERT_TRUE(left && right);

  PlayerHealth::HurtPlayer(3);
  t.step(300);  // the death, the wait and the return
  player = t.find("player");
  ASSERT_NE(player, nullptr);
  EXPECT_TRUE(player->active());
  EXPECT_GT(player->position().x, left->position().x);
  EXPECT_LT(player->position().x, right->position().x);
  EXPECT_NE(t.find("bossScull(Clone)"), nullptr);
  EXPECT_NE(t.find("gateLeft"), nullptr);
}

}  // namespace
