// Bodies: falling and resting, gravity scale, the kinematic switch, one-step forces, mass.

#include <gtest/gtest.h>

#include "physics_fixture.h"

namespace physics_test {
namespace {

constexpr float kGravity = 9.81f;
constexpr float kStep = 0.02f;

TEST(Body, BoxFallsAndComesToRestOnTheGround) {
  PhysicsWorldFixture t;
  t.load(with_ground(R"({"name": "box", "position": [0, 5],
    "components": [{"class": "Body"}, {"class": "BoxCollider"}]})"));
  t.step(10);
  EXPECT_LT(t.position("box").y, 5);  // falling
  t.step(180);
  EXPECT_NEAR(t.position("box").y, 0.5f, 0.03f);  // half its height above the ground's top
  EXPECT_NEAR(t.body("box").velocity().y, 0, 0.01f);
  EXPECT_NEAR(t.position("box").x, 0, 1e-4f);
}

TEST(Body, GravityScaleSetsTheFall) {
  struct Case {
    float scale;
    float expected_vy;  // after 0.5 s of free fall
  };
  for (Case c :
       {Case{1, -0.5f * kGravity}, Case{0, 0}, Case{2, -kGravity}, Case{-1, 0.5f * kGravity}}) {
    SCOPED_TRACE(c.scale);
    PhysicsWorldFixture t;
    t.load(R"({"objects": [{"name": "b", "position": [0, 0], "components": [
      {"class": "Body", "gravityScale": )" +
           std::to_string(c.scale) + R"(}, {"class": "CircleCollider"}]}]})");
    t.physics_steps_run(25);
    EXPECT_NEAR(t.body("b").velocity().y, c.expected_vy, 0.01f);
  }
}

TEST(Body, SwitchingKinematicStopsAndRestartsTheFall) {
  PhysicsWorldFixture t;
  t.load(R"({"objects": [{"name": "b", "position": [0, 10], "components": [
    {"class": "Body", "type": "kinematic"}, {"class": "BoxCollider"}]}]})");
  t.step(30);
  EXPECT_FLOAT_EQ(t.position("b").y, 10);  // kinematic: gravity does not act
  engine::Body& b = t.body("b");
  b.set_kinematic(false);
  t.physics_steps_run(10);
  EXPECT_NEAR(b.velocity().y, -0.2f * kGravity, 0.01f);
  float y = t.position("b").y;
  EXPECT_LT(y, 10);
  b.set_kinematic(true);
  b.set_velocity({0, 0});
  t.step(30);
  EXPECT_FLOAT_EQ(t.position("b").y, y);
  b.set_velocity({1, 0});  // a kinematic body moves by its velocity alone
  t.physics_steps_run(1);
  EXPECT_NEAR(t.position("b").x, 0.02f, 1e-5f);
}

TEST(Body, ForceActsForOneStep) {
  struct Case {
    const char* body;  // fields of the Body
    float mass;        // what the body weighs: density 1 on a 1 x 1 box, or the mass field
  };
  for (Case c : {Case{R"("gravityScale": 0)", 1}, Case{R"("gravityScale": 0, "mass": 4)", 4}}) {
    SCOPED_TRACE(c.body);
    PhysicsWorldFixture t;
    t.load(std::string(R"({"objects": [{"name": "b", "components": [{"class": "Body", )") + c.body +
           R"(}, {"class": "BoxCollider"}]}]})");
    t.step();
    engine::Body& b = t.body("b");
    EXPECT_NEAR(b.mass(), c.mass, 1e-5f);
    b.add_force({600, 300});
    t.physics_steps_run(1);
    EXPECT_NEAR(b.velocity().x, 600 / c.mass * kStep, 1e-4f);
    EXPECT_NEAR(b.velocity().y, 300 / c.mass * kStep, 1e-4f);
    t.physics_steps_run(5);  // no more push: the velocity stays
    EXPECT_NEAR(b.velocity().x, 600 / c.mass * kStep, 1e-4f);
  }
}

TEST(Body, AngularVelocityIsInDegreesAndTurnsTheObject) {
  PhysicsWorldFixture t;
  t.load(R"({"objects": [{"name": "b", "components": [
    {"class": "Body", "gravityScale": 0, "angularDamping": 0, "angularVelocity": 90},
    {"class": "BoxCollider"}]}]})");
  t.physics_steps_run(25);
  EXPECT_NEAR(t.body("b").angular_velocity(), 90, 1e-3f);
  EXPECT_NEAR(t.object("b").angle(), 45, 0.01f);
}

TEST(Body, FixedRotationKeepsTheAngle) {
  PhysicsWorldFixture t;
  // A box dropped on its corner would tip over; with the rotation locked it stays upright.
  t.load(with_ground(R"({"name": "b", "position": [0, 2], "rotation": 30,
    "components": [{"class": "Body", "fixedRotation": true}, {"class": "BoxCollider"}]})"));
  t.step(120);
  EXPECT_NEAR(t.object("b").angle(), 30, 1e-3f);
}

TEST(Body, ShapesScaledBeyondWhatBox2DHoldsAreLeftOut) {
  PhysicsWorldFixture t;
  // Each shape is in reach on its own; the object's scale carries it out.
  t.load(R"({"objects": [{"name": "huge", "scale": [1e7, 1e7], "components": [
    {"class": "Body"}, {"class": "CircleCollider", "radius": 3},
    {"class": "BoxCollider", "size": [10, 1]}]}]})");
  t.step(5);
  EXPECT_TRUE(t.logged("huge: CircleCollider: shape reaches beyond a million units; left out"));
  EXPECT_TRUE(t.logged("huge: BoxCollider: shape reaches beyond a million units; left out"));
}

}  // namespace
}  // namespace physics_test
