// Transforms both ways: bodies write their objects, scripts and parents move bodies and
// colliders, scale and mirroring reach the shapes.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/physics/queries.h"
#include "engine/scene/world.h"
#include "physics_fixture.h"

namespace physics_test {
namespace {

// Every layer bit is set, so the queries below can miss only because of where a shape lies, not
// because of its layer.
constexpr engine::LayerMask kAll{0xffffffffu};

TEST(TransformSync, TeleportingADynamicBodyKeepsItsVelocity) {
  PhysicsWorldFixture t;
  t.load(R"({"objects": [{"name": "b", "components": [
    {"class": "Body", "gravityScale": 0, "velocity": [2, 0]}, {"class": "CircleCollider"}]}]})");
  t.physics_steps_run(10);
  t.object("b").set_position({-10, 4, 0});
  t.physics_steps_run(10);
  // Ten steps of 0.02 s make 0.2 s, so at 2 units per second the body must reach -9.6. Had the
  // teleport cleared the velocity, it would still be at -10.
  EXPECT_NEAR(t.position("b").x, -10 + 2 * 0.2f, 1e-4f);
  EXPECT_NEAR(t.position("b").y, 4, 1e-5f);
}

TEST(TransformSync, ChildBodyWritesItsWorldPoseAsLocalValues) {
  PhysicsWorldFixture t;
  t.load(R"({"objects": [{"name": "holder", "position": [10, 0], "rotation": 90, "scale": [2, 2],
    "children": [{"name": "b", "position": [1, 0], "components": [
      {"class": "Body", "gravityScale": 0, "velocity": [0, -1]}, {"class": "CircleCollider"}]}]}]})");
  // The holder's scale turns the local (1, 0) into (2, 0), its quarter turn makes that (0, 2), and
  // its position adds (10, 0), which gives (10, 2).
  EXPECT_NEAR(t.position("b").x, 10, 1e-5f);
  EXPECT_NEAR(t.position("b").y, 2, 1e-5f);
  // One second at velocity (0, -1) must lower the world y from 2 to 1. Read in the holder's turned
  // axes, the same velocity would push the body along x instead.
  t.physics_steps_run(50);
  EXPECT_NEAR(t.position("b").y, 1, 1e-4f);
  EXPECT_NEAR(t.object("b").local_position().x, 0.5f, 1e-4f);  // world y 1 = local x 0.5
}

// Moves its object up by `speed` units per second every frame, as crushers and lifts do.
constexpr const char* kLift = R"(
  {"name": "lift", "position": [0, -0.25], "components": [
    {"class": "Body", "type": "kinematic"}, {"class": "BoxCollider", "size": [4, 0.5]}]})";

TEST(TransformSync, ScriptMovedKinematicBlockLiftsWhatRestsOnIt) {
  PhysicsWorldFixture t;
  t.load(std::string(R"({"objects": [)") + kLift + R"(,
    {"name": "box", "position": [0, 0.5], "components": [{"class": "Body"}, {"class": "BoxCollider"}]}]})");
  t.physics_steps_run(60);  // the box goes to sleep on the lift
  for (int i = 0; i < 50; ++i) {
    engine::Object& lift = t.object("lift");
    // The move comes before the step, so each step has a new position to carry into physics. At
    // 0.02 units per 0.02 s the lift rises 1 unit per second.
    lift.set_position(lift.position() + engine::Vec3{0, 0.02f, 0});
    t.physics_steps_run(1);
  }
  // Fifty moves of 0.02 raise the lift from -0.25 to 0.75 and its top from 0 to 1, so the box's
  // centre belongs at 1.5. A box left asleep would not have risen with it.
  EXPECT_NEAR(t.position("lift").y, 0.75f, 1e-4f);
  EXPECT_NEAR(t.position("box").y, 1.5f, 0.05f);
}

TEST(TransformSync, StaticColliderMovedByAScriptMovesItsShape) {
  PhysicsWorldFixture t;
  t.load(R"({"objects": [
    {"name": "block", "components": [{"class": "BoxCollider"}]},
    {"name": "box", "position": [0, 1.01], "components": [{"class": "Body"}, {"class": "BoxCollider"}]}]})");
  t.physics_steps_run(60);
  // The block jumps to where the box is resting, so the two overlap and the solver has to separate
  // them.
  t.object("block").set_position({0, 1, 0});
  t.physics_steps_run(30);
  EXPECT_TRUE(engine::overlap_circle(t.world(), {0, 1}, 0.1f, kAll));
  // The block now spans y 0.5 to 1.5, so a hit at the origin could only be a shape left behind, or
  // the box pushed down instead of up.
  EXPECT_FALSE(engine::first_overlap_circle(t.world(), {0, 0}, 0.1f, kAll));
  EXPECT_NEAR(t.position("box").y, 2, 0.05f);  // woken and pushed up
}

TEST(TransformSync, RiderFollowsItsMovingParentUntilDetached) {
  struct Case {
    const char* how;
    const char* platform_body;
    Vec2 step_move;  // moved by a script each physics step
  };
  const Case cases[] = {
      {"by its velocity", R"({"class": "Body", "type": "kinematic", "velocity": [1, 0]})", {0, 0}},
      {"by a script", R"({"class": "Body", "type": "kinematic"})", {0.02f, 0}},
      {"by a script, no body", R"({"class": "ContactJournal"})", {0.02f, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    PhysicsWorldFixture t;
    t.load(with_ground(std::string(R"({"name": "platform", "position": [0, 2], "components": [)") +
                       c.platform_body + R"(, {"class": "BoxCollider", "size": [3, 0.5]}]},
      {"name": "rider", "position": [0, 2.75], "components": [
        {"class": "Body", "fixedRotation": true}, {"class": "BoxCollider", "friction": 0}]})"));
    auto move = [&](int steps) {
      for (int i = 0; i < steps; ++i) {
        engine::Object& p = t.object("platform");
        // In the velocity row the move is zero, so the platform's position is written back
        // unchanged before each step.
        p.set_position(p.position() + engine::Vec3{c.step_move.x, c.step_move.y, 0});
        t.physics_steps_run(1);
      }
    };
    move(10);
    float before = t.position("rider").x;
    EXPECT_NEAR(before, 0, 1e-3f) << "without friction it stays behind";
    engine::Object& rider = t.object("rider");
    rider.set_parent(&t.object("platform"));
    // With the platform at about 0.2 after ten steps and the rider still at 0, the offset is about
    // -0.2. It is measured after attaching, so it is the gap the parent has to preserve.
    float offset = rider.position().x - t.position("platform").x;
    move(50);
    EXPECT_NEAR(rider.position().x - t.position("platform").x, offset, 0.01f);
    // The platform's top is at 2.25 and the rider's half height is 0.5, so it must ride at 2.75,
    // neither sinking in nor lifting off.
    EXPECT_NEAR(rider.position().y, 2.75f, 0.03f);
    rider.set_parent(nullptr);
    float left_at = rider.position().x;
    move(50);
    // The platform goes on for another unit in this second. A rider that kept the parent's motion,
    // or its speed, would end about 1 unit away from where it was let go.
    EXPECT_NEAR(rider.position().x, left_at, 0.01f);
  }
}

TEST(TransformSync, FlippingTheScaleMirrorsTheShapeWithoutEndingItsContacts) {
  PhysicsWorldFixture t;
  // An L-shaped outline standing on its long foot, which reaches to the right.
  t.load(with_ground(R"({"name": "l", "position": [0, 0], "components": [
    {"class": "Body", "fixedRotation": true},
    {"class": "PolygonCollider", "points": [[0, 0], [2, 0], [2, 0.5], [0.5, 0.5], [0.5, 2], [0, 2]]},
    {"class": "ContactJournal"}]})"));
  t.physics_steps_run(20);
  // This point lies inside the foot, which covers x 0 to 2 and y 0 to 0.5. Mirroring about the
  // object's origin moves the foot to x -2 to 0, so the same point must then be empty.
  EXPECT_TRUE(engine::overlap_circle(t.world(), {1.5f, 0.25f}, 0.05f, kAll));
  t.object("l").set_local_scale({-1, 1, 1});
  t.physics_steps_run(20);
  EXPECT_FALSE(engine::overlap_circle(t.world(), {1.5f, 0.25f}, 0.05f, kAll));
  EXPECT_TRUE(engine::overlap_circle(t.world(), {-1.5f, 0.25f}, 0.05f, kAll));
  // The outline touches the ground before and after the flip, so its listener must hear one
  // unbroken contact. An end followed by a second begin would show that the change of shape had
  // dropped the pair.
  EXPECT_EQ(t.count("l", "begin"), 1);
  EXPECT_EQ(t.count("l", "end"), 0);
  EXPECT_NEAR(t.position("l").y, 0, 0.03f);
}

TEST(TransformSync, ColliderOnAChildFollowsTheChildsPlace) {
  PhysicsWorldFixture t;
  t.load(R"({"objects": [{"name": "b", "components": [{"class": "Body", "gravityScale": 0}],
    "children": [{"name": "hand", "position": [1, 0], "components": [
      {"class": "CircleCollider", "radius": 0.2}]}]}]})");
  t.step();
  EXPECT_TRUE(engine::overlap_circle(t.world(), {1, 0}, 0.05f, kAll));
  t.object("hand").set_local_position({0, 2, 0});
  // The hand has no Body of its own and belongs to its parent's. The step runs before the queries,
  // which then look for the shape at the new place and for nothing at the old one.
  t.physics_steps_run(1);
  EXPECT_FALSE(engine::overlap_circle(t.world(), {1, 0}, 0.05f, kAll));
  EXPECT_TRUE(engine::overlap_circle(t.world(), {0, 2}, 0.05f, kAll));
}

TEST(TransformSync, ColliderOfAMovingBodyFollowsEveryChangeAgainstIt) {
  // Two bodies gliding right, each with a hand one unit to its right on a child object. Every
  // step moves the bodies; the hands must still follow whatever else moves them.
  struct Case {
    const char* change;
    std::function<void(PhysicsWorldFixture&)> make;
    Vec2 hand;  // where the second body's hand is then, against the body
  };
  const Case cases[] = {
      {"the hand moved by a script",
       [](PhysicsWorldFixture& t) {
         t.object("hand2").set_local_position({0, 2, 0});
       },
       {0, 2}},
      {"the body's object mirrored",
       [](PhysicsWorldFixture& t) {
         t.object("b2").set_local_scale({-1, 1, 1});
       },
       {-1, 0}},
      {"the body's parent scaled",
       [](PhysicsWorldFixture& t) {
         // The holder's scale reaches the hand through b2, doubling its distance from the body
         // from 1 to 2.
         t.object("holder").set_local_scale({2, 2, 1});
       },
       {2, 0}},
      {"mirrored while the body was off",
       [](PhysicsWorldFixture& t) {
         t.body("b2").set_enabled(false);
         // A step passes while the body is off, and the mirroring follows before it is switched on
         // again, so the change has to be picked up on enabling.
         t.physics_steps_run(1);
         t.object("b2").set_local_scale({-1, 1, 1});
         t.body("b2").set_enabled(true);
       },
       {-1, 0}},
      {"mirrored after the other body went",
       [](PhysicsWorldFixture& t) {
         t.world().remove(&t.object("b1"));
         // This step runs with b1 already removed, so the mirroring that follows must reach b2
         // after the set of moving bodies has changed.
         t.physics_steps_run(1);
         t.object("b2").set_local_scale({-1, 1, 1});
       },
       {-1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    PhysicsWorldFixture t;
    // b1 glides at y 10, far from b2 at y 0, so its hand cannot answer the queries made around b2.
    t.load(R"({"objects": [
      {"name": "b1", "position": [0, 10], "components": [
        {"class": "Body", "gravityScale": 0, "velocity": [1, 0]}],
       "children": [{"name": "hand1", "position": [1, 0], "components": [
         {"class": "CircleCollider", "radius": 0.2}]}]},
      {"name": "holder", "children": [
        {"name": "b2", "components": [{"class": "Body", "gravityScale": 0, "velocity": [1, 0]}],
         "children": [{"name": "hand2", "position": [1, 0], "components": [
           {"class": "CircleCollider", "radius": 0.2}]}]}]}]})");
    t.physics_steps_run(5);
    c.make(t);
    t.physics_steps_run(3);
    // The body is still gliding, and scaling the holder may shift it too, so its place is read
    // after the steps and the hand is checked relative to it.
    const Vec2 body = t.position("b2");
    EXPECT_TRUE(engine::overlap_circle(t.world(), body + c.hand, 0.05f, kAll));
    // Each expected place is at least 1 unit from the old one, well beyond the 0.25 that the two
    // radii add up to, so a hit here means the shape did not follow.
    EXPECT_FALSE(engine::overlap_circle(t.world(), body + Vec2{1, 0}, 0.05f, kAll));
  }
}

}  // namespace
}  // namespace physics_test
