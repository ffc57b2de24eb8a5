// Which body a collider belongs to: the nearest one on its object or up its parents, found again
// when the collider is moved under another parent or a body appears above it.

#include <gtest/gtest.h>

#include "physics_fixture.h"

namespace physics_test {
namespace {

// A cart with a body and a wheel child, a crate with two bodies, and a loose stone.
constexpr const char* kScene = R"({"objects": [
  {"name": "cart", "components": [{"class": "Body", "gravityScale": 0}], "children": [
    {"name": "wheel", "position": [1, 0], "children": [
      {"name": "hub", "components": [{"class": "CircleCollider", "radius": 0.2}]}]}]},
  {"name": "crate", "position": [5, 0], "components": [
    {"class": "Body", "gravityScale": 0, "mass": 2}, {"class": "Body", "gravityScale": 0},
    {"class": "BoxCollider"}]},
  {"name": "stone", "position": [-5, 0], "components": [{"class": "CircleCollider"}]}]})";

engine::Collider& collider(PhysicsWorldFixture& t, std::string_view name) {
  return *t.object(name).get<engine::Collider>();
}

TEST(ColliderOwner, IsTheNearestBodyUpTheParents) {
  PhysicsWorldFixture t;
  t.load(kScene);
  EXPECT_EQ(collider(t, "hub").body(), &t.body("cart"));
  EXPECT_EQ(collider(t, "stone").body(), nullptr);
  // Two bodies on one object: the first of them.
  EXPECT_EQ(collider(t, "crate").body(), t.object("crate").get<engine::Body>());

  // Moved under the crate, the hub belongs to the crate's body from the next step; moved out
  // to the top, to the static world.
  t.object("wheel").set_parent(&t.object("crate"));
  t.physics_steps_run(1);
  EXPECT_EQ(collider(t, "hub").body(), t.object("crate").get<engine::Body>());
  t.object("wheel").set_parent(nullptr);
  t.physics_steps_run(1);
  EXPECT_EQ(collider(t, "hub").body(), nullptr);

  // A body added on the way up takes the colliders below it; one added on the collider's own
  // object is nearer still.
  engine::Body* on_wheel = t.object("wheel").add<engine::Body>();
  ASSERT_NE(on_wheel, nullptr);
  t.physics_steps_run(1);
  EXPECT_EQ(collider(t, "hub").body(), on_wheel);
  engine::Body* on_hub = t.object("hub").add<engine::Body>();
  t.physics_steps_run(1);
  EXPECT_EQ(collider(t, "hub").body(), on_hub);
  engine::Body* on_stone = t.object("stone").add<engine::Body>();
  t.physics_steps_run(1);
  EXPECT_EQ(collider(t, "stone").body(), on_stone);
}

}  // namespace
}  // namespace physics_test
