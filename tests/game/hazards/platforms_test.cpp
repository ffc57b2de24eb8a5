// Moving platforms and spinning hazards: the shuttle goes to B and back, turning within 0.2 of
// an end, and carries the character without sliding it off; the circling platform goes round
// its centre at z 0; the saw turns a degree a frame; the axe never comes to rest.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "engine/physics/body.h"
#include "engine/physics/contact.h"
#include "game/hazards/platforms.h"
#include "game/player/player_fixture.h"
#include "support/game_world.h"

namespace {

// A shuttle under a holder at (10, 0): the platform starts at local (0, 2), B is at local
// (ends, 2).
std::string shuttle(float ends, float speed) {
  // The lift and B are siblings, so their local positions share one frame: with ends 4, B is at
  // (14, 2) in the world but at (4, 2) under the holder.
  return R"({"objects": [{"name": "holder", "position": [10, 0], "children": [
    {"name": "lift", "position": [0, 2], "components": [
      {"class": "PlatformMove", "child": "holder/lift", "TransformB": "holder/B", "speed": )" +
         std::to_string(speed) + R"(}]},
    {"name": "B", "position": [)" +
         std::to_string(ends) + R"(, 2]}]}]})";
}

TEST(PlatformMove, GoesToBAndBackTurningWithinAFifthOfAUnitOfEachEnd) {
  test::GameWorld t;
  t.load(shuttle(4, 2));
  auto& m = t.component<PlatformMove>("lift");
  t.step();
  // Both ends are kept in the holder's space; in world space A would be (10, 2).
  EXPECT_EQ(m.posA, (engine::Vec3{0, 2, 0}));
  EXPECT_EQ(m.posB, (engine::Vec3{4, 2, 0}));
  float furthest = 0;
  bool turned_back = false;
  for (int f = 0; f < 400; ++f) {
    t.step();
    furthest = std::max(furthest, t.object("lift").local_position().x);
    // nexPos3 is the end it is heading for. The flag stays set once the target has been A, so the
    // next line can tell the second trip to B from the first.
    turned_back |= m.nexPos3 == m.posA;
    if (turned_back && m.nexPos3 == m.posB) break;
  }
  EXPECT_TRUE(turned_back);
  EXPECT_GE(furthest, 3.8f);
  EXPECT_LT(furthest, 4.0f) << "turned before it quite got there";
  EXPECT_EQ(m.nexPos3, m.posB) << "and out again";
  EXPECT_FLOAT_EQ(t.object("lift").position().y, 2);
}

// With the ends 0.15 apart, the lift is within the turning distance of 0.2 from either end
// wherever it stands, so the target swaps each frame. At speed 0 it stays 4 units from B, never
// gets near enough to turn, and keeps B as its target.
TEST(PlatformMove, EndsCloseTogetherTurnEveryFrameAndNoSpeedNeverMoves) {
  test::GameWorld t;
  t.load(shuttle(0.15f, 1));
  auto& m = t.component<PlatformMove>("lift");
  t.step();
  for (int f = 0; f < 4; ++f) {
    const engine::Vec3 before = m.nexPos3;
    t.step();
    EXPECT_NE(m.nexPos3, before) << "frame " << f;
  }
  test::GameWorld still;
  still.load(shuttle(4, 0));
  still.step(120);
  EXPECT_EQ(still.object("lift").local_position(), (engine::Vec3{0, 2, 0}));
  EXPECT_EQ(still.component<PlatformMove>("lift").nexPos3,
            still.component<PlatformMove>("lift").posB);
}

TEST(PlatformMove, TheCharacterThatTouchedItStaysOnLayerFifteen) {
  test::GameWorld t;
  t.load(R"({"objects": [{"name": "lift", "components": [{"class": "PlatformMove"}]},
    {"name": "player", "tag": "Player", "layer": 11}, {"name": "enemy", "layer": 8}]})");
  t.step();
  // Only the start of the contact is sent, to both objects in turn. The 60 frames that follow show
  // that the character's new layer is not undone by time passing, and that the other object keeps
  // its own.
  for (const char* who : {"enemy", "player"}) {
    engine::Contact c;
    c.other_object = &t.object(who);
    t.component<PlatformMove>("lift").on_collision_begin(c);
  }
  t.step(60);
  EXPECT_EQ(t.object("player").layer(), 15);
  EXPECT_EQ(t.object("enemy").layer(), 8);
}

TEST(PlatformMove, CarriesTheCharacterWithoutSlidingItOff) {
  player_test::PlayerWorld t(R"({"name": "holder", "position": [0, 3], "children": [
    {"name": "lift", "tag": "platform", "layer": 9, "components": [
      {"class": "Body", "type": "kinematic"}, {"class": "BoxCollider", "size": [2, 0.4]},
      {"class": "PlatformMove", "child": "holder/lift", "TransformB": "holder/B", "speed": 2}]},
    {"name": "B", "position": [6, 0]}]})");
  t.player().set_position({0, 3.96f, 0});
  ASSERT_TRUE(t.settle());
  t.step(2);
  // Having a parent is the sign that the character is being carried; without it the offset
  // measured next would mean nothing.
  ASSERT_NE(t.player().parent(), nullptr);
  const float on_lift = t.player().position().x - t.object("lift").position().x;
  float furthest = 0;
  // 360 frames are 6 s. At 2 units a second the trip out takes about 2.9 s and the way back about
  // 2.8 s, so both turns fall inside the loop, where a sudden change of direction could slide the
  // character.
  for (int f = 0; f < 360; ++f) {  // there and back, and out again
    t.step();
    furthest = std::max(furthest, t.player().position().x);
    ASSERT_NEAR(t.player().position().x - t.object("lift").position().x, on_lift, 0.05)
        << "frame " << f;
  }
  EXPECT_GT(furthest, 5.5f);
  // The lift's top is at 3 + 0.2 = 3.2, so a character whose position is below 3.1 would have
  // fallen off.
  EXPECT_GT(t.player().position().y, 3.1f) << "still on top";
}

TEST(platformCircle, GoesRoundItsCentreFromTheRightAtZeroDepth) {
  test::GameWorld t;
  t.load(R"({"objects": [{"name": "centre", "position": [5, 1]},
    {"name": "p", "position": [0, 0, 3], "components": [
      {"class": "platformCircle", "center": "centre"}]},
    {"name": "lone", "position": [3, 4, 1], "components": [{"class": "platformCircle"}]}]})");
  auto& c = t.component<platformCircle>("p");
  t.step();
  // The first position is at angle 0: the centre's x of 5 plus the radius of 2. The depth of 3
  // from the scene is replaced by 0.
  EXPECT_NEAR(t.object("p").position().x, 7, 1e-5);
  EXPECT_NEAR(t.object("p").position().y, 1, 1e-5);
  EXPECT_EQ(t.object("p").position().z, 0);
  // At 2 radians a second the angle wraps after about pi seconds, without a jump.
  int frames = 1;
  // The angle drops back once it passes a full turn, 2 pi, which ends the loop; 400 frames bound
  // it if that never happens. The count began at 1 for the step already taken.
  while (c.angle > 0 && frames < 400) {
    const engine::Vec3 before = t.object("p").position();
    t.step();
    ++frames;
    const engine::Vec3 now = t.object("p").position();
    // A frame's move is 2 / 60 of a radian at radius 2, about 0.067 units, so a jump at the wrap
    // would show.
    EXPECT_LT(std::hypot(now.x - before.x, now.y - before.y), 0.1f);
  }
  EXPECT_NEAR(frames / 60.0, std::numbers::pi, 2.0 / 60);
  // It follows the centre.
  t.object("centre").set_position({-3, 0, 0});
  t.step();
  EXPECT_NEAR(std::hypot(t.object("p").position().x + 3, t.object("p").position().y), 2, 1e-4);
  EXPECT_EQ(t.object("lone").position(), (engine::Vec3{3, 4, 1})) << "no centre: it stays put";
}

TEST(platformCircle, TheCharacterRidesItRoundAFullTurn) {
  player_test::PlayerWorld t(R"({"template": "CirclePlatform", "name": "circle",
    "position": [0, 4]})");
  engine::Object& lift = *t.find_any("circle")->children()[0];
  // The first step puts the lift on its circle. Its position has to be read after that, or the
  // character would be placed where the lift no longer is.
  t.step();
  const engine::Vec3 at = lift.position();
  t.player().set_position({at.x, at.y + 1.02f, 0});
  ASSERT_TRUE(t.settle());
  t.step(2);
  ASSERT_EQ(t.player().parent(), &lift);
  const float on_lift = t.player().position().x - lift.position().x;
  // At 0.8 radians a second a full turn takes about 7.85 s, or 471 whole frames, plus one for the
  // part cut off.
  const int turn = static_cast<int>(2 * std::numbers::pi / 0.8 * 60) + 1;
  float highest = 0, drift = 0;
  int off = 0;
  for (int f = 0; f < turn; ++f) {
    t.step();
    drift = std::max(drift, std::fabs(t.player().position().x - lift.position().x - on_lift));
    highest = std::max(highest, t.player().position().y - lift.position().y);
    // Counts the frames in which the character is not the lift's child; up to a tenth of the turn,
    // 47 frames, is let through below.
    off += t.player().parent() != &lift;
  }
  // Where the circle turns down it can lose the character for a moment, a hop of a few
  // centimetres, but never sideways and never off.
  EXPECT_LT(drift, 0.1f);
  EXPECT_LT(highest, 1.2f);
  EXPECT_LT(off, turn / 10);
  EXPECT_EQ(t.player().parent(), &lift);
}

// The same third of a second is 10 frames at 30 fps and 20 at 60, so the blade stands at 10 and 20
// degrees. A turn scaled by frame time would give equal angles.
TEST(saw, TurnsADegreeAFrameWhateverTheFrameRate) {
  for (int fps : {30, 60}) {
    test::GameWorld t;
    t.load(R"({"objects": [{"name": "blade"}, {"name": "s", "components": [
      {"class": "saw", "sawrotation": "blade"}]}]})");
    for (int f = 0; f < fps / 3; ++f) t->step(1.0f / float(fps));  // a third of a second
    EXPECT_NEAR(t.object("blade").angle(), fps / 3, 1e-3) << fps << " fps";
  }
}

// An axe hanging 2 units below its hinge, its swing damped so that alone it would stop.
std::string axe(float threshold) {
  // The axe starts straight below its hinge, where gravity does not turn it, so whatever swing it
  // gets has to come from the script.
  return R"({"objects": [{"name": "axe", "position": [0, 0], "components": [
    {"class": "Body", "mass": 2, "angularDamping": 1.5, "linearDamping": 0.3},
    {"class": "BoxCollider", "size": [0.8, 0.6], "isTrigger": true},
    {"class": "HingeJoint", "anchor": [0, 2]},
    {"class": "Axescript", "leftPushRange": -0.3, "rightPushRange": 0.3,
     "velocityThreshold": )" +
         std::to_string(threshold) + "}]}]}";
}

TEST(Axescript, TheAxeNeverComesToRest) {
  test::GameWorld t;
  t.load(axe(90));
  t.step();
  EXPECT_FLOAT_EQ(t.component<engine::Body>("axe").angular_velocity(), 90);
  // Thirty seconds of damping would have used up the first push long ago, so the swings counted
  // afterwards need fresh ones.
  t.step_seconds(30);
  float widest = 0;
  int crossings = 0;
  float last = t.object("axe").rotation().z;
  for (int f = 0; f < 600; ++f) {  // ten more seconds
    t.step();
    const float z = t.object("axe").rotation().z;
    widest = std::max(widest, std::fabs(z));
    // A change of sign between two frames is one pass through the bottom; four of them make two
    // full swings.
    crossings += (z > 0) != (last > 0);
    last = z;
  }
  EXPECT_GE(crossings, 4) << "still swinging through the bottom";
  EXPECT_GT(widest, 0.2f);

  // With threshold 0 the script has no speed to give, so the axe hangs still. This shows that the
  // scene alone does not move it.
  test::GameWorld still;
  still.load(axe(0));
  still.step_seconds(5);
  EXPECT_EQ(still.component<engine::Body>("axe").angular_velocity(), 0) << "never pushed";
  EXPECT_NEAR(still.object("axe").rotation().z, 0, 1e-6);
}

}  // namespace
