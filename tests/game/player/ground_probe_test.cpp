// The character as the levels have it (the player template) counts as on the ground whenever
// its feet rest on something, even with its middle past the end of a ledge or of a platform it
// rides, and never while it is in the air, beside a wall or a little above the floor.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "engine/physics/body.h"
#include "game/player/player_controller.h"
#include "support/game_world.h"

namespace {

// The sound service, and a ledge of the ground layer whose right end is at x = 0 (top at y = 0).
const std::string kLedge = R"(
  {"name": "sounds", "components": [{"class": "SoundSource"}, {"class": "SoundManagers"}]},
  {"name": "ledge", "tag": "Ground", "layer": 9, "position": [-10, -0.5],
   "components": [{"class": "BoxCollider", "size": [20, 1]}]})";

struct World : test::GameWorld {
  explicit World(const std::string& more = "") {
    load(R"({"objects": [)" + kLedge + more + R"(, {"template": "player"}]})");
    step();
  }
  engine::Object& player() { return object("player"); }
  PlayerController& move() { return component<PlayerController>("player"); }
};

struct Place {
  const char* what;
  float x, y;  // where the character's centre goes (its feet are 0.75 lower)
  bool grounded;
};

class Standing : public testing::TestWithParam<Place> {};

TEST_P(Standing, OnTheGroundOnlyWhereItsFeetRest) {
  const Place& p = GetParam();
  // A wall of the ground layer, its left face at x = -5, from the ledge up.
  World t(R"(, {"name": "wall", "tag": "Ground", "layer": 9, "position": [-4, 5],
    "components": [{"class": "BoxCollider", "size": [2, 10]}]})");
  t.player().set_position({p.x, p.y, 0});
  t.step();
  EXPECT_EQ(t.move().grounded, p.grounded);
}

INSTANTIATE_TEST_SUITE_P(GroundProbe, Standing,
                         testing::Values(Place{"InTheMiddle", -2, 0.76f, true},
                                         Place{"ItsMiddleJustPastTheEnd", 0.22f, 0.76f, true},
                                         Place{"OnlyACornerOnTheEnd", 0.27f, 0.76f, true},
                                         Place{"AThirdOfAUnitUp", -2, 1.09f, false},
                                         Place{"InTheAirAgainstAWall", -5.31f, 3, false}),
                         [](const testing::TestParamInfo<Place>& i) {
                           return std::string(i.param.what);
                         });

// With its middle past the end of the ledge, the character jumps from it as from the ground,
// its air jump still to come.
TEST(GroundProbe, AJumpFromTheVeryEndOfALedge) {
  World t;
  t.player().set_position({0.22f, 0.76f, 0});
  t.step(2);
  t.press("Jump");
  t.step();
  EXPECT_GT(t.component<engine::Body>("player").velocity().y, 7);
  EXPECT_FALSE(t.move().doubleJump);
}

// Riding the circling platform near one end, as the forest levels' runs do, the character is
// on the ground all the way round but for the moments where the circle turns downwards.
TEST(GroundProbe, RidingTheCirclingPlatformNearItsEnd) {
  World t(R"(, {"template": "CirclePlatform", "name": "circle", "position": [6, 4]})");
  engine::Object& lift = *t.find_any("circle")->children()[0];
  t.step();
  // The platform is 2 wide: the character's middle 0.2 past its left end.
  t.player().set_position({lift.position().x - 1.2f, lift.position().y + 1.02f, 0});
  ASSERT_TRUE(t.step_until([&] { return t.player().parent() == &lift; }, 60));
  const int turn = static_cast<int>(2 * std::numbers::pi / 0.8 * 60);
  int off = 0;
  for (int f = 0; f < turn; ++f) {
    t.step();
    off += !t.move().grounded;
  }
  EXPECT_EQ(t.player().parent(), &lift);
  EXPECT_LT(off, turn / 10);
}

}  // namespace
