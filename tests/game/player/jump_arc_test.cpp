// The jump the levels are drawn on. A tap must feel snappy: it tops out in half a second, yet
// rises high enough for the two-unit ledges. The gaps below are the README's "Making a level"
// figures, taken a unit before the edge as a player who is a little early would: if the arc
// changes so that one of them no longer holds, the levels drawn on it need looking at again.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <string>

#include "engine/physics/body.h"
#include "game/player/player_controller.h"
#include "support/game_world.h"

namespace {

TEST(JumpArc, ATapOnFlatGroundInTheFirstLevelTopsOutWithinHalfASecondAndAtLeast2Point8Up) {
  test::GameWorld t;
  t.store().set("PlayerCurrentLives", 3);
  t.store().set("PlayerCurrentHealth", 3);
  t.store().set("PlayerMaxHealth", 3);
  t.load_scene("main");
  // The level-start freeze holds the game clock at 0 for its countdown.
  ASSERT_TRUE(t.step_until([&] { return t->clock().time_scale() > 0; }, 400));
  t.step(30);  // settled on the flat ground by the start
  engine::Object& p = t.object("player");
  ASSERT_TRUE(p.get<PlayerController>()->grounded);
  const float floor = p.position().y;
  t.press("Jump");
  float top = floor;
  int top_frame = 0;
  for (int f = 1; f <= 120; ++f) {
    t.step();
    if (p.position().y > top) {
      top = p.position().y;
      top_frame = f;
    }
  }
  EXPECT_LE(top_frame / 60.0f, 0.5f);
  EXPECT_GE(top - floor, 2.8f);
  EXPECT_NEAR(p.position().y, floor, 0.01f) << "back on the ground";
}

struct Gap {
  const char* what;
  float width;        // from the end of the near ground to the start of the far one
  float rise;         // of the far ground's top over the near one's
  bool air_jump;      // pressed again at the top of the jump
  float before_edge;  // where the jump is pressed: the character's centre this far back
  bool makes_it;
};

std::ostream& operator<<(std::ostream& o, const Gap& g) {
  return o << g.what;
}

class Gaps : public testing::TestWithParam<Gap> {};

// The near ground ends at x = 0 (its top at y = 0); the far ground starts at x = width.
std::string gap_scene(const Gap& g) {
  char far[256];
  std::snprintf(far, sizeof far, R"({"name": "far", "tag": "Ground", "layer": 9,
    "position": [%g, %g], "components": [{"class": "BoxCollider", "size": [30, 10]}]})",
                g.width + 15, g.rise - 5);
  return std::string(R"({"objects": [
    {"name": "sounds", "components": [{"class": "SoundSource"}, {"class": "SoundManagers"}]},
    {"name": "near", "tag": "Ground", "layer": 9, "position": [-15, -5],
     "components": [{"class": "BoxCollider", "size": [30, 10]}]},)") +
         far + R"(, {"template": "player", "position": [-12, 0.76]}]})";
}

TEST_P(Gaps, AtFullRun) {
  const Gap& g = GetParam();
  test::GameWorld t;
  t.load(gap_scene(g));
  t.step();
  engine::Object& p = t.object("player");
  auto* body = p.get<engine::Body>();
  t.set_axis("Horizontal", 1);
  // The press reaches the controller a frame after it is given.
  ASSERT_TRUE(t.step_until([&] { return p.position().x >= -g.before_edge - 5.0f / 60; }));
  t.press("Jump");
  t.step(3);
  if (g.air_jump) {
    ASSERT_TRUE(t.step_until([&] { return body->velocity().y <= 0; }, 120));
    t.press("Jump");
  }
  // Down on the far ground, or fallen past its top.
  auto* move = p.get<PlayerController>();
  ASSERT_TRUE(t.step_until([&] { return !move->grounded; }, 10));
  t.step_until([&] { return move->grounded || p.position().y < std::min(0.f, g.rise) - 1; }, 300);
  const bool landed = move->grounded && p.position().x > g.width - 0.3f && p.position().y > g.rise;
  EXPECT_EQ(landed, g.makes_it) << "at x " << p.position().x << ", y " << p.position().y;
}

INSTANTIATE_TEST_SUITE_P(
    JumpArc, Gaps,
    testing::Values(Gap{"ThreeAndAHalfLevel", 3.5f, 0, false, 1, true},
                    Gap{"ThreeOneUp", 3, 1, false, 1, true},
                    Gap{"TwoAndAHalfTwoUp", 2.5f, 2, false, 1, true},
                    Gap{"FourTwoDown", 4, -2, false, 1, true},
                    Gap{"FiveAndAHalfIsTooWideForOneJump", 5.5f, 0, false, 0, false},
                    Gap{"FourUpIsTooHighForOneJump", 1, 4, false, 0.5f, false},
                    Gap{"SixAndAHalfLevelWithTheAirJump", 6.5f, 0, true, 1, true},
                    Gap{"SixTwoUpWithTheAirJump", 6, 2, true, 1, true},
                    Gap{"FourUpWithTheAirJump", 1, 4, true, 1, true}),
    [](const testing::TestParamInfo<Gap>& i) { return std::string(i.param.what); });

}  // namespace
