// Ground movement: the three walkers on a short platform and at a wall over an edge, the
// hopper's timing and forces, and the crawler on a square of waypoints.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "enemy_fixture.h"
#include "engine/anim/animator.h"
#include "engine/physics/body.h"
#include "game/enemies/ground_patrol.h"
#include "game/enemies/hopper.h"
#include "game/enemies/waypoint_crawler.h"

namespace {

using enemy_test::Enemy;
using enemy_test::enemy;
using enemy_test::ground_scene;

// A walker of the given class, 0.8 wide, with its probes 0.5 ahead (the art faces left): the
// wall probe at half height, the edge probe just below its feet.
std::string walker(const std::string& cls, float x, float y) {
  Enemy e{.x = x, .y = y};
  e.components = R"({"class": ")" + cls + R"(", "movespeed": 2, "wallChek": "enemy/wallChek",
      "wallChekRadius": 0.1, "wallisGround": [9], "edgeChek": "enemy/edgeChek"},)";
  e.children = R"(, {"name": "wallChek", "position": [-0.5, 0]},
      {"name": "edgeChek", "position": [-0.5, -0.35]})";
  return enemy(e);
}

class Walker : public testing::TestWithParam<const char*> {};

// A 3-unit platform 2 units up: the walker goes to each end and back for ten seconds and never
// drops to the ground below. The slower walkers turn up to 0.1 s late, still on the platform.
TEST_P(Walker, PacesAThreeUnitPlatformWithoutFallingOff) {
  test::GameWorld t;
  t.load(ground_scene(R"({"name": "platform", "tag": "Ground", "layer": 9, "position": [0, 1.75],
      "components": [{"class": "BoxCollider", "size": [3, 0.5]}]},)" +
                      walker(GetParam(), 0, 2.3f)));
  float lowest = 10, left = 0, right = 0;
  int turns = 0;
  float facing = 1;
  for (int i = 0; i < 600; ++i) {
    t.step();
    const engine::Object& w = t.object("enemy");
    lowest = std::min(lowest, w.position().y);
    left = std::min(left, w.position().x);
    right = std::max(right, w.position().x);
    if (w.local_scale().x != facing) {
      facing = w.local_scale().x;
      ++turns;
    }
  }
  EXPECT_GT(lowest, 2.2f) << "stayed on the platform";
  EXPECT_LT(left, -0.8f);
  EXPECT_GT(right, 0.8f);
  EXPECT_GE(turns, 8) << "about one end a second at 2 units/s";
}

INSTANTIATE_TEST_SUITE_P(GroundWalker, Walker,
                         testing::Values("EnemyPatrol", "rockwalk", "rockwalk2"));

// At the end of a ledge with a wall beyond: both probes ask for a turn in the same step, and the
// walker turns once, walking away from both.
TEST(GroundWalker, AWallAndAnEdgeTogetherTurnItOnce) {
  test::GameWorld t;
  t.load(R"({"objects": [
    {"name": "ledge", "tag": "Ground", "layer": 9, "position": [1.35, -0.5],
     "components": [{"class": "BoxCollider", "size": [3.3, 1]}]},
    {"name": "wall", "tag": "Ground", "layer": 9, "position": [-0.9, 0.7],
     "components": [{"class": "BoxCollider", "size": [0.7, 1]}]},)" +
         walker("EnemyPatrol", 0, 0.3f) + "]}");
  t.step();
  const auto& w = t.component<GroundWalker>("enemy");
  EXPECT_TRUE(w.hittingWall);
  EXPECT_FALSE(w.atEdgel);
  EXPECT_TRUE(w.moveRight) << "turned from left to right, once";
  EXPECT_EQ(t.object("enemy").local_scale().x, -1);
  t.step(20);
  EXPECT_TRUE(w.moveRight);
  EXPECT_FLOAT_EQ(t.component<engine::Body>("enemy").velocity().x, 2);
}

// The templates' probe points are bare children, which the walker takes once as offsets; a
// point that is an object in its own right is followed wherever it is moved.
TEST(GroundWalker, FollowsAProbePointThatIsAnObjectOfItsOwn) {
  struct Case {
    const char* point;
    const char* ref;       // the edge probe's reference
    const char* child;     // a child of the walker (after a comma), or nothing
    const char* outsider;  // an object of the scene (after a comma), or nothing
  };
  const Case cases[] = {
      {"a child with a component of its own", "enemy/edgeChek",
       R"(, {"name": "edgeChek", "position": [-0.5, -0.35],
             "components": [{"class": "SpriteRenderer", "sprite": "enemy_blob"}]})",
       ""},
      {"a child with children", "enemy/edgeChek",
       R"(, {"name": "edgeChek", "position": [-0.5, -0.35], "children": [{"name": "mark"}]})", ""},
      {"an object beside the walker", "marker", "",
       R"(, {"name": "marker", "position": [-0.5, -0.05]})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.point);
    Enemy e;
    e.components = std::string(R"({"class": "EnemyPatrol", "movespeed": 0, "wallChek":
        "enemy/wallChek", "wallChekRadius": 0.1, "wallisGround": [9], "edgeChek": ")") +
                   c.ref + R"("},)";
    e.children = std::string(R"(, {"name": "wallChek", "position": [-0.5, 0]})") + c.child;
    test::GameWorld t;
    t.load(ground_scene(enemy(e) + c.outsider));
    t.step();
    const auto& w = t.component<GroundWalker>("enemy");
    EXPECT_TRUE(w.atEdgel) << "over the ground";
    engine::Object& point = c.outsider[0] ? t.object("marker") : t.object("edgeChek");
    point.set_position(point.position() + engine::Vec3{0, -3, 0});
    t.step();
    EXPECT_FALSE(w.atEdgel) << "moved to below the ground";
  }
}

// A frog (the real template) hops for a minute: the first hop 3, 4 or 5 s after it starts, then
// every 3.2, 4.2 or 5.2 s, each with a whole force from 330 to 499 that lifts it straight up.
TEST(Hopper, HopsAtWholeSecondWaitsWithForcesInRange) {
  test::GameWorld t;
  t.load(ground_scene(R"({"template": "frog", "position": [0, 0.41]})"));
  t.step();
  const double started = t.time();
  auto& frog = t.component<frogmove>("frog");
  auto& anim = t.component<engine::Animator>("frog");
  std::vector<double> hops;
  std::set<int> waits;
  bool was = false;
  for (int i = 0; i < 60 * 60; ++i) {
    t.step();
    const bool on = anim.get_bool("Atack");
    if (on && !was) {
      hops.push_back(t.time());
      EXPECT_EQ(frog.forceY, std::floor(frog.forceY));
      EXPECT_GE(frog.forceY, 330);
      EXPECT_LE(frog.forceY, 499);
    }
    if (on && !was) {
      t.step();  // the force acts in the next physics step
      EXPECT_GT(t.component<engine::Body>("frog").velocity().y, 3.0f);
      EXPECT_NEAR(t.component<engine::Body>("frog").velocity().x, 0, 1e-4);
    }
    was = anim.get_bool("Atack");
  }
  ASSERT_GE(hops.size(), 10u);
  const double first = hops[0] - started;
  EXPECT_NEAR(first, std::round(first), 0.02);
  waits.insert(static_cast<int>(std::lround(first)));
  for (size_t i = 1; i < hops.size(); ++i) {
    const double gap = hops[i] - hops[i - 1] - 0.2;
    EXPECT_NEAR(gap, std::round(gap), 0.02) << "hop " << i;
    waits.insert(static_cast<int>(std::lround(gap)));
  }
  EXPECT_EQ(waits, (std::set<int>{3, 4, 5}));
}

// Four corners, each turning the crawler a quarter: it heads first for the second, goes round,
// and comes back to the first; its own rotation rises by 90 degrees at each corner.
std::string crawler(int points) {
  const char* corners[] = {"[0, 0]", "[-2, 0]", "[-2, -2]", "[0, -2]"};
  std::string objects, list;
  for (int i = 0; i < points; ++i) {
    objects += R"({"name": "p)" + std::to_string(i) + R"(", "rotation": 90, "position": )" +
               corners[i] + "},";
    list += std::string(i ? ", " : "") + "\"p" + std::to_string(i) + "\"";
  }
  return R"({"objects": [)" + objects + R"({"name": "crawler", "components": [
      {"class": "EnemyScool", "moveSpeed": 2, "wayPoints": [)" +
         list + "]}]}]}";
}

TEST(WaypointCrawler, GoesRoundASquareTurningAtEachCorner) {
  test::GameWorld t;
  t.load(crawler(4));
  auto& c = t.component<EnemyScool>("crawler");
  const engine::Object& o = t.object("crawler");
  std::vector<int> heading;
  std::vector<float> angles;
  std::vector<engine::Vec3> turned_at;
  for (int i = 0; i < 60 * 5; ++i) {
    const int before = c.nextWaypoint;
    t.step();
    if (c.nextWaypoint != before) {
      heading.push_back(c.nextWaypoint);
      angles.push_back(std::fmod(o.euler().z + 360.0f, 360.0f));
      turned_at.push_back(o.position());
    }
  }
  ASSERT_GE(heading.size(), 5u);
  EXPECT_EQ(std::vector<int>(heading.begin(), heading.begin() + 5),
            (std::vector<int>{2, 3, 0, 1, 2}));
  const float expected[] = {90, 180, 270, 0, 90};
  for (int i = 0; i < 5; ++i) {
    const float d = std::fmod(angles[i] - expected[i] + 540.0f, 360.0f) - 180.0f;
    EXPECT_NEAR(d, 0, 0.01) << "corner " << i;
  }
  EXPECT_NEAR(turned_at[0].x, -2, 0.1);  // the first turn is at the second point
  EXPECT_NEAR(turned_at[0].y, 0, 0.1);
  EXPECT_NEAR(turned_at[2].x, 0, 0.1);  // back at the first point after the fourth
  EXPECT_NEAR(turned_at[2].y, -2, 0.1);
  EXPECT_NEAR(turned_at[3].x, 0, 0.1);
  EXPECT_NEAR(turned_at[3].y, 0, 0.1);
}

TEST(WaypointCrawler, WithOnePointStaysPut) {
  test::GameWorld t;
  t.load(crawler(1));
  t.object("crawler").set_position({1, 1, 0});
  t.step(60);
  EXPECT_EQ(t.object("crawler").position(), (engine::Vec3{1, 1, 0}));
}

}  // namespace
