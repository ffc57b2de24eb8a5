// The character's animation controller: the three booleans the controller writes pick the
// state and its art.

#include <gtest/gtest.h>

#include <string>

#include "engine/anim/animator.h"
#include "engine/render/sprite_renderer.h"
#include "support/game_world.h"

namespace {

// Both tests load this single object, which has an animator and a sprite but no player_move, so
// the booleans change only where a test sets them. One test gives each combination a fresh world
// and checks the state and sprite it settles in. The other takes one world through leaving the
// ground, falling and landing, where the order of the changes matters.
constexpr const char* kAnimated = R"({"objects": [
  {"name": "body", "components": [
    {"class": "SpriteRenderer", "sprite": "player_idle"},
    {"class": "Animator", "controller": "player"}]}
]})";

struct AnimCase {
  const char* name;
  bool crouch, running, grounded;
  const char* state;
  const char* sprite_prefix;
};

class PlayerAnimation : public testing::TestWithParam<AnimCase> {};

TEST_P(PlayerAnimation, BooleansPickTheState) {
  const AnimCase& c = GetParam();
  test::GameWorld t;
  t.load(kAnimated);
  t.step();
  auto& anim = t.component<engine::Animator>("body");
  ASSERT_NE(anim.controller_data(), nullptr);
  anim.set_bool("Crouch", c.crouch);
  anim.set_bool("isRunning", c.running);
  anim.set_bool("Grounded", c.grounded);
  t.step(3);
  EXPECT_EQ(anim.state(), c.state);
  // rfind from position 0 can match only at the start, so a result of 0 means the name begins with
  // the prefix, whichever frame of the run is showing.
  EXPECT_EQ(t.component<engine::SpriteRenderer>("body").sprite().rfind(c.sprite_prefix, 0), 0u)
      << t.component<engine::SpriteRenderer>("body").sprite();
}

INSTANTIATE_TEST_SUITE_P(
    Player, PlayerAnimation,
    testing::Values(AnimCase{"Idle", false, false, true, "idle", "player_idle"},
                    AnimCase{"Run", false, true, true, "run", "player_run_"},
                    AnimCase{"Crouch", true, false, true, "crouch", "player_crouch"},
                    AnimCase{"CrouchWhileRunning", true, true, true, "crouch", "player_crouch"},
                    AnimCase{"LeftTheGround", false, false, false, "jump", "player_jump"}),
    [](const testing::TestParamInfo<AnimCase>& i) { return std::string(i.param.name); });

TEST(PlayerAnimation, JumpTurnsIntoFallThenLandsInRunOrIdle) {
  test::GameWorld t;
  t.load(kAnimated);
  t.step();
  auto& anim = t.component<engine::Animator>("body");
  anim.set_bool("Grounded", false);
  t.step();
  EXPECT_EQ(anim.state(), "jump");
  // No boolean changes here: time alone takes jump to fall.
  t.step_seconds(0.5f);
  EXPECT_EQ(anim.state(), "fall");
  // Both booleans are set before the next step, so the landing goes straight to run.
  anim.set_bool("isRunning", true);
  anim.set_bool("Grounded", true);
  t.step();
  EXPECT_EQ(anim.state(), "run");
  anim.set_bool("isRunning", false);
  t.step();
  EXPECT_EQ(anim.state(), "idle");
}

}  // namespace
