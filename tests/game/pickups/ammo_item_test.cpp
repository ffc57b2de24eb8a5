// The apple pickup: the character bumping into it takes three apples; nothing else does.

#include <gtest/gtest.h>

#include "game/core/counters.h"
#include "game/player/player_fixture.h"

namespace {

TEST(AmmoItem, TheCharacterTakesThreeApplesWithTheSoundAndEffect) {
  player_test::PlayerWorld t(R"({"template": "Apple", "position": [1.5, 0.5]})");
  shared_counters().ammo = 0;
  t.set_axis("Horizontal", 1);
  ASSERT_TRUE(t.step_until([&] { return t.find("Apple") == nullptr; }, 60));
  EXPECT_EQ(shared_counters().ammo, 3);
  EXPECT_EQ(t.plays_of("apple"), 1);
  ASSERT_EQ(t.all_named("ApplePick(Clone)").size(), 1u);
  EXPECT_FLOAT_EQ(t.all_named("ApplePick(Clone)")[0]->position().x, 1.5f);
  t.step(30);
  EXPECT_EQ(shared_counters().ammo, 3) << "once";
}

// Only the character meets it at all; even a body on the character's layer that is not the
// character takes nothing.
TEST(AmmoItem, AnythingElseBumpsItInVain) {
  player_test::PlayerWorld t(R"({"template": "Apple", "position": [-3, 0.5]},
    {"name": "crate", "tag": "Enemy", "layer": 11, "position": [-3, 2], "components": [
      {"class": "Body"}, {"class": "BoxCollider", "size": [0.5, 0.5]}]})");
  shared_counters().ammo = 0;
  t.step(60);
  EXPECT_NE(t.find("Apple"), nullptr);
  EXPECT_EQ(shared_counters().ammo, 0);
  EXPECT_EQ(t.plays_of("apple"), 0);
}

}  // namespace
