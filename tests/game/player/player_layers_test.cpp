// The character starts on its own layer and a shuttle ride moves it to the second enemy layer for
// the rest of the scene. On either layer enemies and their shots hurt it, the zones that watch
// for it see it, and the flash after a hit lets it pass through enemies unhurt.

#include <gtest/gtest.h>

#include <string>

#include "game/core/counters.h"
#include "game/enemies/arrows.h"
#include "game/enemies/flyers.h"
#include "player_fixture.h"

namespace {

struct LayerCase {
  const char* what;
  bool rides_first;  // takes a shuttle ride before meeting anything
  int layer;         // the character's layer from then on
};

// A shuttle standing still far to the left, above the ground.
const std::string kShuttle = R"({"template": "ShuttlePlatform", "name": "shuttle",
  "position": [-15, 3], "override": [{"at": "platform", "class": "PlatformMove", "speed": 0}]})";

using player_test::still_slime;

class EitherLayer : public testing::TestWithParam<LayerCase> {
 protected:
  // The character back on the ground at x = 0, after the ride if the case takes one.
  void start(player_test::PlayerWorld& t) {
    if (GetParam().rides_first) {
      t.player().set_position({-15, 4, 0});
      ASSERT_TRUE(t.step_until([&] { return t.player().layer() != 11; }, 120)) << "no ride";
      t.player().set_position({0, 0.76f, 0});
      ASSERT_TRUE(t.settle());
    }
    ASSERT_EQ(t.player().layer(), GetParam().layer);
    shared_counters().health = 5;
  }
};

TEST_P(EitherLayer, AWalkingSlimeHurtsIt) {
  player_test::PlayerWorld t(kShuttle + R"(, {"template": "slimeenemy", "position": [3, 0.375]})");
  start(t);
  t.set_axis("Horizontal", 1);
  ASSERT_TRUE(t.step_until([&] { return shared_counters().health < 5; }, 240))
      << "the slime walked into it without harm";
  EXPECT_EQ(shared_counters().health, 4);
  EXPECT_EQ(t.plays_of("hIT"), 2) << "the hurt zone's sound and the flash's";
}

TEST_P(EitherLayer, AnArrowHurtsIt) {
  player_test::PlayerWorld t(kShuttle);
  start(t);
  t->copy(t->get_template("Arrow"), {3, 0.8f, 0}, {})->get<ArrowRange>()->dir = {-6, 0};
  ASSERT_TRUE(t.step_until([&] { return shared_counters().health < 5; }, 60))
      << "the arrow flew through it";
  EXPECT_EQ(t.find("Arrow(Clone)"), nullptr) << "it ends on the character";
}

// An arrow trap's zone (from x = 2.5 to 11.5) and a hornet (that looks 5 units round) watch for it.
TEST_P(EitherLayer, WhatWatchesForItSeesIt) {
  player_test::PlayerWorld t(kShuttle + R"(, {"template": "ArrowTrap", "position": [12, 1.5]},
    {"template": "Hornet", "position": [3, 3]})");
  start(t);
  t.set_axis("Horizontal", 1);
  t.step_seconds(1);
  EXPECT_TRUE(t.component<ArrowShooter>("ArrowTrap").shoot);
  EXPECT_TRUE(t.component<EnemyFLy>("Hornet").playerinRange);
}

// Hurt by the first slime, the character walks on through the second while it flashes (0.8 s):
// not held up, not hurt again.
TEST_P(EitherLayer, WhileItFlashesItPassesThroughEnemiesUnhurt) {
  player_test::PlayerWorld t(kShuttle + "," + still_slime("a", 1.5f) + "," + still_slime("b", 3),
                             R"(, "numberOfFlashes": 4)");
  start(t);
  t.set_axis("Horizontal", 1);
  ASSERT_TRUE(t.step_until([&] { return shared_counters().health < 5; }, 60));
  ASSERT_TRUE(t.step_until([&] { return t.player().position().x > 3.8f; }, 45))
      << "held up at x " << t.player().position().x;
  EXPECT_EQ(shared_counters().health, 4);
}

INSTANTIATE_TEST_SUITE_P(PlayerLayers, EitherLayer,
                         testing::Values(LayerCase{"FromTheStart", false, 11},
                                         LayerCase{"AfterAShuttleRide", true, 15}),
                         [](const testing::TestParamInfo<LayerCase>& i) {
                           return std::string(i.param.what);
                         });

}  // namespace
