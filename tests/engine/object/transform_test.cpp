// Transforms: world and local values, re-parenting that keeps the world pose, mirroring.

#include <gtest/gtest.h>

#include "engine/base/process.h"
#include "engine/probe/probe_scripts.h"

namespace {

// Each axis may differ by up to 1e-4, and EXPECT lets all three report in one run.
void expect_near(engine::Vec3 a, engine::Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4);
  EXPECT_NEAR(a.y, b.y, 1e-4);
  EXPECT_NEAR(a.z, b.z, 1e-4);
}

class Transforms : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::process().reset();
    probe::register_classes();
    world.load_scene_text(R"({"objects": [
      {"name": "p", "position": [10, 0], "rotation": 90, "scale": [2, 2],
       "children": [{"name": "c", "position": [1, 0]}]},
      {"name": "q", "position": [-3, 5]}]})");
    p = world.find_object("p");
    c = world.find_object("c");
    q = world.find_object("q");
  }
  // data stands before world because members are initialised in declaration order and world reads
  // data.path.
  probe::DataDir data;
  engine::World world{data.path};
  engine::Object *p, *c, *q;
};

TEST_F(Transforms, ChildWorldPoseComposesItsParents) {
  // The parent scales, then rotates, then moves: local (1, 0) becomes (2, 0), turns to (0, 2) and
  // lands at (10, 2).
  expect_near(c->position(), {10, 2, 0});  // rotated 90 degrees and scaled by 2
  EXPECT_NEAR(c->angle(), 90, 1e-3);
  expect_near(c->world_scale(), {2, 2, 1});
  expect_near(c->up(), {-1, 0, 0});
}

TEST_F(Transforms, ReparentingKeepsTheWorldPose) {
  c->set_parent(q);
  expect_near(c->position(), {10, 2, 0});
  EXPECT_NEAR(c->angle(), 90, 1e-3);
  expect_near(c->world_scale(), {2, 2, 1});
  c->set_parent(nullptr);
  expect_near(c->position(), {10, 2, 0});
  expect_near(c->local_position(), {10, 2, 0});
  EXPECT_EQ(p->children().size(), 0u);
}

TEST_F(Transforms, MovingTheParentMovesTheChild) {
  p->set_position({0, 0, 0});
  // The child keeps its offset of (0, 2) from the parent, so it goes from (10, 2) to (0, 2).
  expect_near(c->position(), {0, 2, 0});
  c->set_position({5, 5, 0});
  expect_near(c->position(), {5, 5, 0});
}

TEST_F(Transforms, NegativeXScaleMirrorsChildren) {
  q->set_local_scale({-1, 1, 1});
  c->set_parent(q);
  // Attaching left c at (10, 2), which is (13, -3) away from q. With q at the origin c stands at
  // (13, -3), and undoing the mirror gives (-13, -3). Elsewhere q's own position would spoil the
  // plain sign flip.
  q->set_position({0, 0, 0});
  engine::Vec3 before = c->position();
  q->set_local_scale({1, 1, 1});
  expect_near(c->position(), {-before.x, before.y, 0});
}

TEST_F(Transforms, ReparentingUnderAnInactiveParentDeactivates) {
  q->set_active(false);
  c->set_parent(q);
  EXPECT_FALSE(c->active());
  // Only the inactive parent held c back, so an active one brings it back without a set_active
  // call.
  c->set_parent(p);
  EXPECT_TRUE(c->active());
}

TEST_F(Transforms, EulerDegreesRoundTrip) {
  // 270 has to come back as 270, not as the equal turn -90.
  for (float z : {0.0f, 45.0f, 90.0f, 179.0f, 270.0f}) {
    engine::Quat q = engine::Quat::from_euler({0, 0, z});
    EXPECT_NEAR(q.euler().z, z, 1e-3);
  }
  engine::Vec3 e = engine::Quat::from_euler({10, 20, 30}).euler();
  expect_near(e, {10, 20, 30});
}

}  // namespace
