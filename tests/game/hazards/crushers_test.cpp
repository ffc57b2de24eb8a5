// Crushers go down fast to their depth and up slowly, for ever, in the same time at any frame
// rate; falling blocks drop a delay after the character bumps them and come back to exactly
// their place.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/physics/body.h"
#include "engine/physics/contact.h"
#include "game/hazards/crushers.h"
#include "game/player/player_fixture.h"
#include "support/game_world.h"

namespace {

// Runs small JSON scenes frame by frame and compares where crushers and falling blocks are with
// the game time that has passed. The crusher tests read the component's direction and limits while
// the world runs, so they time its turns without touching it. The block tests share a fixture that
// hangs one brick, calls its collision handler by hand and then runs to absolute times counted
// from the first bump, so that frame rounding does not add up. The last test gets the same drop
// from a real landing in the physics.
TEST(Crusher, DownFastToItsDepthAndUpSlowlyForEverAtAnyFrameRate) {
  struct Case {
    const char* cls;
    float depth, down, up;  // seconds
  };
  // The times are depth over speed: slamp falls 2.3 units in 0.23 s, at 10 units a second, and
  // climbs them in 2.3 s, at 1 unit a second.
  const Case cases[] = {
      {"slamp", 2.3f, 0.23f, 2.3f}, {"slam3", 2.7f, 0.18f, 0.9f}, {"slamp2", 2.3f, 0.177f, 3.29f}};
  for (const Case& c : cases)
    for (int fps : {30, 60, 144}) {
      SCOPED_TRACE(std::string(c.cls) + " at " + std::to_string(fps) + " fps");
      test::GameWorld t;
      t.load(std::string(R"({"objects": [{"name": "c", "position": [1, 5], "rotation": 0,
        "components": [{"class": ")") +
             c.cls + R"("}]}]})");
      const float dt = 1.0f / float(fps);
      auto& crusher = t.component<Crusher>("c");
      double turned_up = -1, turned_down = -1;
      float lowest = 5;
      // Starting from down makes the first counted change the turn at the bottom, so odd turns are
      // upward and even ones downward.
      engine::Vec3 last = Crusher::kDown;
      int turns = 0;
      // Twelve seconds of game time at each rate. The longest cycle, slamp2's, takes 0.177 + 3.29,
      // about 3.5 s, so the four turns asked for below fit in easily.
      for (int f = 0; f < fps * 12; ++f) {
        t->step(dt);
        lowest = std::min(lowest, t.object("c").position().y);
        if (crusher.direction == last) continue;
        last = crusher.direction;
        ++turns;
        if (turns == 1) turned_up = t.time();
        if (turns == 2) turned_down = t.time();
      }
      EXPECT_FLOAT_EQ(crusher.max, 5);
      EXPECT_NEAR(crusher.min, 5 - c.depth, 1e-5);
      // It passes the bottom by at most one frame's fall, which it then climbs back slowly.
      const float down_speed = c.depth / c.down, up_speed = c.depth / c.up;
      // For slamp at 30 fps this is 10 / 30, about 0.33 units.
      const float overshoot = down_speed * dt;
      EXPECT_NEAR(turned_up, c.down, dt + 0.01);
      EXPECT_GE(lowest, crusher.min - overshoot - 1e-4f);
      // Climbing back the overshoot takes longer than falling through it: 0.33 units at 1 unit a
      // second add 0.33 s to slamp's climb at 30 fps. The tolerance therefore grows with the frame
      // time.
      EXPECT_NEAR(turned_down - turned_up, c.up, overshoot / up_speed + 2 * dt + 0.01);
      EXPECT_GE(turns, 4) << "and again";
      EXPECT_FLOAT_EQ(t.object("c").position().x, 1);
    }
}

// With units 1 and a start at y 0 the lower limit is 0 - 1 = -1, while the 99 given as speed is
// replaced by the class's own 15.
TEST(Crusher, TheDepthComesFromTheSceneWhereItIsGivenAndTheSpeedNever) {
  test::GameWorld t;
  t.load(R"({"objects": [{"name": "c", "position": [0, 0], "components": [
    {"class": "slam3", "units": 1, "speed": 99}]}]})");
  t.step();
  EXPECT_FLOAT_EQ(t.component<Crusher>("c").min, -1);
  EXPECT_FLOAT_EQ(t.component<Crusher>("c").speed, 15);
}

TEST(Crusher, ATurnedCrusherMovesAlongItsOwnAxes) {
  test::GameWorld t;
  t.load(R"({"objects": [{"name": "c", "rotation": 90, "components": [{"class": "slamp"}]}]})");
  // Six frames are a tenth of a second, about 1 unit at slamp's falling speed, so 0.5 leaves a
  // wide margin.
  t.step(6);
  EXPECT_GT(t.object("c").position().x, 0.5f) << "its own down points to the right";
}

// A block hanging in the air 3 units up, bumped by hand: "player" is tagged "Player".
class BrickTest : public testing::Test {
 protected:
  BrickTest() {
    t.load(R"({"objects": [
      {"name": "player", "tag": "Player"}, {"name": "enemy", "tag": "Enemy"},
      {"name": "brick", "position": [2, 3], "components": [
        {"class": "Body", "type": "kinematic", "fixedRotation": true},
        {"class": "BoxCollider", "size": [1, 0.5]}, {"class": "Brick"}]}]})");
    t.step();
  }
  // Calls the handler directly, with only the other object filled in, so a test picks the exact
  // moment of the bump and nothing has to touch the brick.
  void bump(const char* by) {
    engine::Contact c;
    c.other_object = &t.object(by);
    t.component<Brick>("brick").on_collision_begin(c);
  }
  engine::Body& body() { return t.component<engine::Body>("brick"); }
  engine::Vec3 at() { return t.object("brick").position(); }
  // Runs until `seconds` of game time have passed since the start.
  void until(double seconds) {
    // The small slack keeps a sum of frame times that lands a hair short from costing one more
    // frame. The 2000 is a limit in frames.
    t.step_until([&] { return t.time() >= seconds - 1e-6; }, 2000);
  }
  test::GameWorld t;
};

TEST_F(BrickTest, DropsAfterItsDelayAndReturnsToExactlyItsPlace) {
  const double t0 = t.time();
  bump("player");
  until(t0 + 0.95);
  EXPECT_TRUE(body().is_kinematic());
  EXPECT_EQ(at(), (engine::Vec3{2, 3, 0}));
  until(t0 + 1.5);
  EXPECT_FALSE(body().is_kinematic());
  EXPECT_LT(at().y, 2.5f);
  until(t0 + 6.05);
  EXPECT_TRUE(body().is_kinematic());
  EXPECT_EQ(at(), (engine::Vec3{2, 3, 0}));
  // A kinematic body still moves by its velocity, so any fall speed left over would carry the
  // block away from its place in the frames that follow.
  EXPECT_EQ(body().velocity(), (engine::Vec2{0, 0}));
  t.step(30);
  EXPECT_EQ(at(), (engine::Vec3{2, 3, 0})) << "and stays";
}

// The second bump, at 0.5 s, has its own drop and return, each half a second after the first
// one's. The check at 6.55 s comes after that late return and shows that it changes nothing.
TEST_F(BrickTest, SeveralBumpsBeforeTheDropKeepTheFirstSchedule) {
  const double t0 = t.time();
  bump("player");
  until(t0 + 0.5);
  bump("player");
  until(t0 + 1.05);
  EXPECT_FALSE(body().is_kinematic()) << "dropped at the first bump's time";
  until(t0 + 6.05);
  EXPECT_TRUE(body().is_kinematic()) << "back at the first bump's time";
  until(t0 + 6.55);
  EXPECT_TRUE(body().is_kinematic()) << "the second return finds it back already";
  EXPECT_EQ(at(), (engine::Vec3{2, 3, 0}));
}

// The bump at 5.5 s comes before the return at about 6 s, but its drop is due a second later, at
// 6.5 s. So the block is home at 6.05 s and falling again at 6.6 s.
TEST_F(BrickTest, ABumpWhileFallingDropsItAgainAfterItsReturn) {
  const double t0 = t.time();
  bump("player");
  until(t0 + 5.5);
  bump("player");  // it lands on the character, say
  until(t0 + 6.05);
  EXPECT_TRUE(body().is_kinematic());
  until(t0 + 6.6);
  EXPECT_FALSE(body().is_kinematic()) << "that bump's drop, after the return";
}

TEST_F(BrickTest, OthersBumpingItLeaveItWhereItIs) {
  bump("enemy");
  t.step_seconds(7);
  EXPECT_TRUE(body().is_kinematic());
  EXPECT_EQ(at(), (engine::Vec3{2, 3, 0}));
}

TEST(Brick, TheCharacterLandingOnItSetsItOff) {
  player_test::PlayerWorld t(R"({"name": "brick", "tag": "Ground", "layer": 9,
    "position": [0, 3], "components": [{"class": "Body", "type": "kinematic", "fixedRotation": true},
    {"class": "BoxCollider", "size": [2, 0.5]}, {"class": "Brick", "fallDelay": 0.5,
     "respawnDelay": 2}]})");
  t.player().set_position({0, 4.1f, 0});
  // Twenty frames are 0.33 s, less than the 0.5 s delay even if the landing were immediate. The 50
  // frames reached below are 0.83 s, which leaves 0.33 s for the landing itself.
  t.step(20);
  EXPECT_TRUE(t.component<engine::Body>("brick").is_kinematic());
  t.step(30);
  EXPECT_FALSE(t.component<engine::Body>("brick").is_kinematic());
}

}  // namespace
