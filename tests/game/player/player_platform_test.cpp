// Riding objects tagged "platform": carried while on one, detached on leaving it.

#include <gtest/gtest.h>

#include "player_fixture.h"

namespace {

using player_test::PlayerWorld;

// A platform 3 units up, moved right at 1 unit per second by a shuttle script as level
// platforms are; the character starts on top of it.
constexpr const char* kPlatform = R"(
  {"name": "lift", "tag": "platform", "layer": 9, "position": [0, 3],
   "components": [{"class": "Body", "type": "kinematic"},
                  {"class": "BoxCollider", "size": [3, 0.5]},
                  {"class": "PlatformMove", "child": "lift", "TransformB": "liftEnd",
                   "speed": 1}]},
  {"name": "liftEnd", "position": [10, 3]})";

TEST(PlayerPlatform, CarriedByAPlatformThenDetachedWhenJumpingOff) {
  PlayerWorld t(kPlatform);
  t.player().set_position({0, 4.02f, 0});
  ASSERT_TRUE(t.settle());
  t.step(2);
  ASSERT_NE(t.player().parent(), nullptr);
  EXPECT_EQ(t.player().parent()->name(), "lift");
  const float start = t.player().position().x;
  const float on_lift = start - t.object("lift").position().x;
  t.step(60);
  EXPECT_NEAR(t.player().position().x - start, 1, 0.1);
  EXPECT_NEAR(t.player().position().x - t.object("lift").position().x, on_lift, 0.05);

  t.press("Jump");
  t.step(10);
  EXPECT_EQ(t.player().parent(), nullptr);
}

TEST(PlayerPlatform, AnyOtherCollisionDetaches) {
  PlayerWorld t(R"({"name": "lift", "tag": "platform", "layer": 9, "position": [0, 0.1],
    "components": [{"class": "BoxCollider", "size": [2, 0.2]}]})");
  t.player().set_position({0, 0.96f, 0});
  ASSERT_TRUE(t.settle());
  t.step(2);
  ASSERT_NE(t.player().parent(), nullptr);
  t.set_axis("Horizontal", 1);  // walks off the end onto the plain ground
  ASSERT_TRUE(t.step_until([&] { return t.player().position().x > 1.8f; }, 120));
  t.step(10);
  EXPECT_EQ(t.player().parent(), nullptr);
}

}  // namespace
