// Circle queries against a layer mask.

#include <gtest/gtest.h>

#include "engine/app/modules.h"
#include "engine/base/process.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "physics_fixture.h"
#include "support/temp_dir.h"

namespace physics_test {
namespace {

// Ground on layer 9 (top at y = 0), a trigger zone on layer 8 around (5, 1), a box on layer 11
// at (-5, 0.5) whose collider sits 1 unit to the right of its object, mirrored.
constexpr const char* kScene = R"({"objects": [
  {"name": "ground", "layer": 9, "position": [0, -0.5], "components": [
    {"class": "BoxCollider", "size": [20, 1]}]},
  {"name": "zone", "layer": 8, "position": [5, 1], "components": [
    {"class": "CircleCollider", "radius": 0.5, "isTrigger": true}]},
  {"name": "mirrored", "layer": 11, "position": [-5, 3], "scale": [-1, 1], "components": [
    {"class": "BoxCollider", "size": [0.5, 0.5], "offset": [1, 0]}]}]})";

engine::LayerMask mask(std::initializer_list<int> layers) {
  engine::LayerMask m;
  for (int l : layers) m.bits |= 1u << l;
  return m;
}

TEST(CircleQuery, FindsCollidersOnTheMasksLayersOnly) {
  struct Case {
    Vec2 center;
    float radius;
    engine::LayerMask mask;
    bool hit;
  };
  const Case cases[] = {
      {{0, 0.05f}, 0.1f, mask({9}), true},       // just above the ground's top
      {{0, 0.3f}, 0.1f, mask({9}), false},       // clear of it
      {{0, 0.05f}, 0.1f, mask({8, 11}), false},  // ground is not on those layers
      {{0, 0.05f}, 0.1f, mask({}), false},
      {{5, 1}, 0.1f, mask({8}), true},  // inside the trigger zone
      {{5.7f, 1}, 0.1f, mask({8}), false},
      {{5.55f, 1}, 0.1f, mask({8}), true},  // the radii overlap
      {{-6, 3}, 0.1f, mask({11}), true},    // the mirrored offset: to the left
      {{-4, 3}, 0.1f, mask({11}), false},
      {{0, -0.5f}, 0, mask({9}), true},  // a point inside
  };
  PhysicsWorldFixture t;
  t.load(kScene);
  t.step();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.center.x << "," << c.center.y << " r " << c.radius);
    EXPECT_EQ(engine::overlap_circle(t.world(), c.center, c.radius, c.mask), c.hit);
    EXPECT_EQ(engine::first_overlap_circle(t.world(), c.center, c.radius, c.mask) != nullptr,
              c.hit);
  }
}

TEST(CircleQuery, IgnoresInactiveObjectsAndDisabledColliders) {
  PhysicsWorldFixture t;
  t.load(kScene);
  t.step();
  engine::World& w = t.world();
  ASSERT_TRUE(engine::overlap_circle(w, {5, 1}, 0.1f, mask({8})));
  t.object("zone").get<engine::Collider>()->set_enabled(false);
  EXPECT_FALSE(engine::overlap_circle(w, {5, 1}, 0.1f, mask({8})));
  t.object("zone").get<engine::Collider>()->set_enabled(true);
  EXPECT_TRUE(engine::overlap_circle(w, {5, 1}, 0.1f, mask({8})));
  engine::Object& zone = t.object("zone");
  zone.set_active(false);
  EXPECT_FALSE(engine::overlap_circle(w, {5, 1}, 0.1f, mask({8})));
  zone.set_active(true);
  EXPECT_TRUE(engine::overlap_circle(w, {5, 1}, 0.1f, mask({8})));
}

TEST(CircleQuery, FirstOverlapIsTheEarliestMadeCollider) {
  PhysicsWorldFixture t;
  t.load(R"({"objects": [
    {"name": "b", "components": [{"class": "CircleCollider", "radius": 1}]},
    {"name": "a", "components": [{"class": "CircleCollider", "radius": 1}]}]})");
  engine::Collider* c = engine::first_overlap_circle(t.world(), {0, 0}, 0.5f, mask({0}));
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->object().name(), "b");
}

TEST(CircleQuery, SettingsCanLeaveTriggerZonesOut) {
  test::TempDir dir;
  dir.write("settings/physics.json", R"({"queriesHitTriggers": false})");
  engine::process().reset();
  engine::register_engine_classes(engine::registry());
  engine::World w(dir.path());
  engine::install_systems(w, {});
  w.load_scene_text(R"({"objects": [
    {"name": "zone", "components": [{"class": "CircleCollider", "isTrigger": true}]},
    {"name": "wall", "position": [3, 0], "components": [{"class": "CircleCollider"}]}]})");
  EXPECT_FALSE(engine::overlap_circle(w, {0, 0}, 0.1f, mask({0})));
  EXPECT_TRUE(engine::overlap_circle(w, {3, 0}, 0.1f, mask({0})));
}

// The lowest fixed solid: a collider without a body or on a static body, not a trigger zone
// nor anything that moves, nor an inactive object.
TEST(LowestFixedPoint, IsTheBottomOfTheLowestColliderThatCannotMove) {
  PhysicsWorldFixture t;
  EXPECT_EQ(engine::lowest_fixed_point(t.world()), std::nullopt);
  t.load(R"({"objects": [
    {"name": "ground", "position": [0, -0.5], "components": [{"class": "BoxCollider", "size": [20, 1]}]},
    {"name": "ledge", "position": [30, -4], "rotation": 90, "components": [
      {"class": "Body", "type": "static"}, {"class": "BoxCollider", "size": [2, 1]}]},
    {"name": "zone", "position": [0, -20], "components": [
      {"class": "BoxCollider", "size": [4, 1], "isTrigger": true}]},
    {"name": "lift", "position": [0, -30], "components": [
      {"class": "Body", "type": "kinematic"}, {"class": "BoxCollider"}]},
    {"name": "crate", "position": [0, -40], "components": [{"class": "Body"}, {"class": "BoxCollider"}]},
    {"name": "hidden", "active": false, "position": [0, -50], "components": [{"class": "BoxCollider"}]}]})");
  std::optional<float> lowest = engine::lowest_fixed_point(t.world());
  ASSERT_TRUE(lowest);
  EXPECT_NEAR(*lowest, -5, 0.02);  // the ledge, turned upright: 2 tall around -4 (and a skin)
}

}  // namespace
}  // namespace physics_test
