// The controller's companions: ladder zones and the on-screen handlers.

#include <gtest/gtest.h>

#include "game/player/touch_control.h"
#include "player_fixture.h"

namespace {

using player_test::PlayerWorld;

// The ladder test walks the character right through a trigger and watches the flag on player_move
// go on and off. The touch tests call the handlers by name, first with a player in the scene, then
// without one.
TEST(Leader, SetsOnLaderWhileThePlayerIsInside) {
  PlayerWorld t(R"({"name": "ladder", "position": [2, 1],
    "components": [{"class": "BoxCollider", "size": [1, 3], "isTrigger": true},
                   {"class": "Leader"}]})");
  t.set_axis("Horizontal", 1);
  ASSERT_TRUE(t.step_until([&] { return t.move().onLader; }, 60));
  // The zone spans x 1.5 to 2.5 and the character reaches 0.3 to each side, so contact starts with
  // its centre near 1.2 and ends near 2.8.
  EXPECT_GT(t.player().position().x, 1.0f);
  ASSERT_TRUE(t.step_until([&] { return !t.move().onLader; }, 120));
  EXPECT_GT(t.player().position().x, 2.5f);
}

TEST(TouchControl, JumpHandlerJumpsWithoutAnyTest) {
  PlayerWorld t(R"({"name": "controls", "components": [{"class": "touchControl"}]})");
  auto& touch = t.component<touchControl>("controls");
  t.player().set_position({0, 5, 0});  // in the air, air jump used: the handler still jumps
  t.move().doubleJump = true;
  t.step(3);
  // The velocity is read before another step, so gravity has not yet reduced it and the exact
  // comparison holds.
  touch.call("Jump");
  EXPECT_FLOAT_EQ(t.body().velocity().y, player_test::kJumpHeight);
  const float x = t.player().position().x;
  touch.call("LeftArrow");  // the arrows do nothing
  touch.call("RightArrow");
  touch.call("UnpressedArrow");
  t.step(10);
  EXPECT_FLOAT_EQ(t.player().position().x, x);
}

TEST(TouchControl, HandlersWithoutAControllerDoNothing) {
  test::GameWorld t;
  t.load(R"({"objects": [{"name": "controls", "components": [{"class": "touchControl"}]}]})");
  t.step();
  auto& touch = t.component<touchControl>("controls");
  for (const char* m : {"Apple", "Jump", "LeftArrow", "RightArrow", "UnpressedArrow"})
    EXPECT_TRUE(touch.call(m)) << m;
}

}  // namespace
