// Hinges: a body swinging about a fixed point, with a motor and limits from the data.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/hinge_joint.h"
#include "physics_fixture.h"

namespace physics_test {
namespace {

float distance(Vec2 a, Vec2 b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

// An axe hanging from the point 2 units above its object, swinging to the right.
std::string axe(const std::string& hinge) {
  return R"({"objects": [{"name": "axe", "position": [3, 1], "components": [
    {"class": "Body", "velocity": [4, 0], "angularVelocity": 114.6}, {"class": "BoxCollider", "size": [1, 0.4]},
    {"class": "HingeJoint", "anchor": [0, 2])" +
         hinge + "}]}]}";
}

TEST(HingeJoint, SwingsAboutTheFixedPoint) {
  PhysicsWorldFixture t;
  t.load(axe(""));
  float lowest = 10, highest = -10;
  for (int i = 0; i < 150; ++i) {
    t.physics_steps_run(1);
    EXPECT_NEAR(distance(t.position("axe"), {3, 3}), 2, 0.01f);
    lowest = std::min(lowest, t.position("axe").y);
    highest = std::max(highest, t.position("axe").y);
  }
  EXPECT_NEAR(lowest, 1, 0.01f);  // it swings through the bottom
  EXPECT_GT(highest, 1.2f);       // and up to either side
  EXPECT_NE(t.component<engine::HingeJoint>("axe").joint_angle(), 0);
}

TEST(HingeJoint, LimitsStopTheSwing) {
  PhysicsWorldFixture t;
  t.load(axe(R"(, "useLimits": true, "lowerAngle": -10, "upperAngle": 10)"));
  float widest = 0;
  for (int i = 0; i < 150; ++i) {
    t.physics_steps_run(1);
    widest = std::max(widest, std::fabs(t.component<engine::HingeJoint>("axe").joint_angle()));
  }
  // Box2D's limits give a little when hit fast; free, the swing would pass 40 degrees.
  EXPECT_LT(widest, 15);
  EXPECT_GT(widest, 9);
  EXPECT_LE(std::fabs(t.component<engine::HingeJoint>("axe").joint_angle()), 10.5f);
}

TEST(HingeJoint, MotorTurnsAtItsSpeed) {
  PhysicsWorldFixture t;
  t.load(R"({"objects": [{"name": "wheel", "components": [
    {"class": "Body", "gravityScale": 0}, {"class": "CircleCollider"},
    {"class": "HingeJoint", "useMotor": true, "motorSpeed": -90, "maxMotorTorque": 1000}]}]})");
  t.physics_steps_run(50);
  EXPECT_NEAR(t.body("wheel").angular_velocity(), -90, 0.5f);
  EXPECT_NEAR(t.object("wheel").angle(), -90, 3);
  EXPECT_NEAR(distance(t.position("wheel"), {0, 0}), 0, 1e-3f);
}

TEST(HingeJoint, WithoutABodyItIsReported) {
  PhysicsWorldFixture t;
  t.load(R"({"objects": [{"name": "lonely", "components": [{"class": "HingeJoint"}]}]})");
  EXPECT_TRUE(t.logged("fixture: lonely: HingeJoint: needs a Body on the same object"));
}

}  // namespace
}  // namespace physics_test
