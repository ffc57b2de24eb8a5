// Running, crouching and jumping, driven by the named inputs.

#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_system.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/shapes.h"
#include "engine/render/particle_effect.h"
#include "player_fixture.h"

namespace {

using player_test::PlayerWorld;

TEST(PlayerRun, SceneSpeedOnlyInTheFirstFrameThenFiveUnitsPerSecond) {
  test::GameWorld t;
  t.load(player_test::scene());
  t.set_axis("Horizontal", 1);
  t.step();
  auto& body = t.component<engine::Body>("player");
  EXPECT_FLOAT_EQ(body.velocity().x, 3);  // moveSpeed from the scene
  t.step();
  EXPECT_FLOAT_EQ(body.velocity().x, 5);
  const float x0 = t.object("player").position().x;
  t.step(60);
  EXPECT_NEAR(t.object("player").position().x - x0, 5, 0.15);
}

TEST(PlayerRun, RunningStartsTheSoundAndTheDustOnTheGroundOnly) {
  PlayerWorld t;
  ASSERT_TRUE(t.settle());
  auto& sound = t.component<engine::SoundSource>("player");
  EXPECT_FALSE(sound.is_playing());
  t.set_axis("Horizontal", -1);
  t.step();
  EXPECT_TRUE(t.move().isRunning);
  EXPECT_TRUE(sound.is_playing());
  EXPECT_TRUE(t.component<engine::ParticleEffect>("dust").is_playing());
  t.press("Jump");
  t.step(10);
  ASSERT_FALSE(t.move().grounded);
  EXPECT_FALSE(sound.is_playing());  // in the air
  ASSERT_TRUE(t.settle());
  t.set_axis("Horizontal", 0);
  t.step();
  EXPECT_FALSE(t.move().isRunning);
  EXPECT_FALSE(sound.is_playing());
}

class CrouchAxis : public testing::TestWithParam<float> {};

TEST_P(CrouchAxis, AnyVerticalInputCrouchesOnTheGroundAtTwoFromTheNextFrame) {
  PlayerWorld t;
  ASSERT_TRUE(t.settle());
  t.set_axis("Horizontal", 1);
  t.set_axis("Vertical", GetParam());
  t.step();
  EXPECT_TRUE(t.move().crouching);
  EXPECT_FLOAT_EQ(t.body().velocity().x, 5);  // the new speed is for the next frame
  t.step();
  EXPECT_FLOAT_EQ(t.body().velocity().x, 2);
  EXPECT_FALSE(t.stand().enabled());
  EXPECT_TRUE(t.crouch().enabled());
  t.set_axis("Vertical", 0);
  t.step();
  EXPECT_FALSE(t.move().crouching);
  t.step();
  EXPECT_FLOAT_EQ(t.body().velocity().x, 5);
}

INSTANTIATE_TEST_SUITE_P(PlayerCrouch, CrouchAxis, testing::Values(-1.0f, 1.0f, -0.3f, 0.3f));

// A low ceiling on the ground layer, from x = 3 to 6, its underside 0.3 above the centre of
// the standing character: only a crouched one fits under it.
constexpr const char* kCeiling = R"(
  {"name": "ceiling", "layer": 9, "position": [4.5, 1.56],
   "components": [{"class": "BoxCollider", "size": [3, 1]}]})";

TEST(PlayerCrouch, StaysCrouchedUnderALowCeilingWithTheCrouchingCollider) {
  PlayerWorld t(kCeiling);
  ASSERT_TRUE(t.settle());
  t.set_axis("Horizontal", 1);
  t.set_axis("Vertical", -1);
  ASSERT_TRUE(t.step_until([&] { return t.player().position().x > 4.5f; }, 300));
  t.set_axis("Vertical", 0);
  t.step(2);
  EXPECT_TRUE(t.move().celled);
  EXPECT_TRUE(t.move().crouching);
  EXPECT_FLOAT_EQ(t.body().velocity().x, 2);
  EXPECT_FALSE(t.stand().enabled());
  EXPECT_TRUE(t.crouch().enabled());

  ASSERT_TRUE(t.step_until([&] { return t.player().position().x > 6.5f; }, 300));
  t.step(2);
  EXPECT_FALSE(t.move().celled);
  EXPECT_FALSE(t.move().crouching);
  EXPECT_TRUE(t.stand().enabled());
  EXPECT_FALSE(t.crouch().enabled());
  EXPECT_FLOAT_EQ(t.body().velocity().x, 5);
}

TEST(PlayerCrouch, NeverCrouchedInTheAirEvenUnderACeiling) {
  // Falling from high up, head inside a ground-layer zone the probe sees, crouch held.
  PlayerWorld t(R"({"name": "overhead", "layer": 9, "position": [0, 4.5],
    "components": [{"class": "BoxCollider", "size": [2, 0.5], "isTrigger": true}]})");
  t.player().set_position({0, 4, 0});
  t.set_axis("Vertical", -1);
  t.step(2);
  EXPECT_TRUE(t.move().celled);
  EXPECT_FALSE(t.move().grounded);
  EXPECT_FALSE(t.move().crouching);
  EXPECT_FLOAT_EQ(t.move().moveSpeed, 5);
}

TEST(PlayerJump, GroundJumpThenExactlyOneAirJump) {
  PlayerWorld t;
  ASSERT_TRUE(t.settle());
  t.press("Jump");
  t.step();
  EXPECT_FLOAT_EQ(t.body().velocity().y, player_test::kJumpHeight);
  EXPECT_FALSE(t.move().doubleJump);
  EXPECT_EQ(t.plays_of("Jump"), 1);

  t.step(12);
  ASSERT_FALSE(t.move().grounded);
  t.press("Jump");
  t.step();
  EXPECT_FLOAT_EQ(t.body().velocity().y, player_test::kJumpHeight);
  EXPECT_TRUE(t.move().doubleJump);
  EXPECT_EQ(t.plays_of("Jump"), 2);

  t.step(5);
  const float falling = t.body().velocity().y;
  t.press("Jump");  // a second air jump does nothing
  t.step();
  EXPECT_LT(t.body().velocity().y, falling);
  EXPECT_EQ(t.plays_of("Jump"), 2);

  ASSERT_TRUE(t.settle());
  t.step();
  EXPECT_FALSE(t.move().doubleJump);  // landing gives the air jump back
}

// Settles, jumps, and uses the air jump 13 frames later.
void jump_twice(PlayerWorld& t) {
  t.settle();
  t.press("Jump");
  t.step(13);
  t.press("Jump");
  t.step();
}

TEST(PlayerJump, AJumpPressedInTheLandingFrameIsAGroundJump) {
  // A first run finds the frame in which the probe finds the ground again; runs repeat exactly.
  uint64_t landing = 0;
  {
    PlayerWorld first;
    jump_twice(first);
    ASSERT_TRUE(first.step_until([&] { return first.move().grounded; }, 240));
    landing = first.frame();
  }
  PlayerWorld t;
  jump_twice(t);
  ASSERT_TRUE(t.move().doubleJump);
  while (t.frame() + 1 < landing) t.step();
  ASSERT_FALSE(t.move().grounded);
  t.press("Jump");
  t.step();
  ASSERT_EQ(t.frame(), landing);
  ASSERT_TRUE(t.move().grounded);
  EXPECT_FLOAT_EQ(t.body().velocity().y, player_test::kJumpHeight);
  EXPECT_FALSE(t.move().doubleJump);
  t.step(12);
  ASSERT_FALSE(t.move().grounded);
  t.press("Jump");  // the air jump is there again
  t.step();
  EXPECT_TRUE(t.move().doubleJump);
  EXPECT_FLOAT_EQ(t.body().velocity().y, player_test::kJumpHeight);
}

}  // namespace
