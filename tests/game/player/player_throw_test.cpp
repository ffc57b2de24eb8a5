// Throwing apples: the throw button needs apples and waits 0.3 s between throws; the on-screen
// handler throws anyway.

#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_system.h"
#include "game/core/counters.h"
#include "game/player/touch_control.h"
#include "player_fixture.h"

namespace {

using player_test::apples;
using player_test::PlayerWorld;

TEST(PlayerThrow, NoApplesNoThrow) {
  PlayerWorld t;
  shared_counters().ammo = 0;
  t.press("Fire3");
  t.step(2);
  EXPECT_EQ(apples(t), 0u);
  EXPECT_EQ(shared_counters().ammo, 0);
  EXPECT_EQ(t.plays_of("shot"), 0);
}

TEST(PlayerThrow, ThrowsFromTheFirePointWithOnePushUpwards) {
  PlayerWorld t;
  shared_counters().ammo = 3;
  t.press("Fire3");
  t.step();
  ASSERT_EQ(apples(t), 1u);
  EXPECT_EQ(shared_counters().ammo, 2);
  EXPECT_EQ(t.plays_of("shot"), 1);
  engine::Object* apple = t.all_named("ThrownApple(Clone)")[0];
  const engine::Vec3 fire = t.object("firePoint").position();
  EXPECT_FLOAT_EQ(apple->position().x, fire.x);
  EXPECT_FLOAT_EQ(apple->position().y, fire.y);
  EXPECT_EQ(apple->tag(), "Bulets");
  t.step(2);  // the force acts in the next physics step: 500 x 0.02 s on the apple's mass of 50
  EXPECT_GT(apple->get<engine::Body>()->velocity().y, 0.15);
}

TEST(PlayerThrow, APressWithinTheRateIsIgnoredNotQueued) {
  PlayerWorld t;
  shared_counters().ammo = 5;
  t.press("Fire3");
  t.step();
  EXPECT_EQ(shared_counters().ammo, 4);
  t.step(8);  // 0.15 s after the throw
  t.press("Fire3");
  t.step();
  EXPECT_EQ(shared_counters().ammo, 4);
  t.step(20);  // past the 0.3 s, with no new press
  EXPECT_EQ(shared_counters().ammo, 4);
  t.press("Fire3");
  t.step();
  EXPECT_EQ(shared_counters().ammo, 3);
  EXPECT_EQ(apples(t), 2u);
}

TEST(PlayerThrow, OnScreenAppleThrowsWithoutApplesAndTakesTheCounterBelowZero) {
  PlayerWorld t(R"({"name": "controls", "components": [{"class": "touchControl"}]})");
  shared_counters().ammo = 0;
  auto& touch = t.component<touchControl>("controls");
  touch.call("Apple");
  touch.call("Apple");  // no rate either
  EXPECT_EQ(shared_counters().ammo, -2);
  EXPECT_EQ(apples(t), 2u);
  EXPECT_EQ(t.plays_of("shot"), 2);
}

}  // namespace
