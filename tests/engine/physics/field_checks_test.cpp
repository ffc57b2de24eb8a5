// Bad values of the physics classes stop the load with the file, the object path, the class,
// the field and what is wrong, before anything of the scene is built. Values that code changes
// at run time are logged instead, and the scene goes on.

#include <gtest/gtest.h>

#include <string>

#include "engine/base/error.h"
#include "engine/physics/queries.h"
#include "engine/physics/shapes.h"
#include "physics_fixture.h"

namespace physics_test {
namespace {

// One bad component and the error it must cause. The message is looked up as a part of the whole
// text, so a case may stop at the field name, as "Body.angularDamping" does.
struct BadCase {
  const char* component;  // JSON of one component on holder/b
  const char* message;    // what follows "fixture: holder/b: "
};

// GoogleTest finds this by argument-dependent lookup and shows the component's JSON for a case.
// Without it the struct would be printed as raw bytes. It has to stay in BadCase's namespace to be
// found.
void PrintTo(const BadCase& c, std::ostream* os) {
  *os << c.component;
}

class PhysicsFieldChecks : public ::testing::TestWithParam<BadCase> {};

TEST_P(PhysicsFieldChecks, StopTheLoadNamingObjectClassAndField) {
  PhysicsWorldFixture t;
  // A good scene is loaded first, so that the end of the test can tell whether the failed load
  // disturbed it.
  t.load(R"({"objects": [{"name": "keep"}]})");
  // The component sits on a child object so that the error has to give a full path, holder/b, and
  // not just the object's own name.
  const std::string scene =
      std::string(R"({"objects": [{"name": "holder", "children": [{"name": "b", "components": [)") +
      GetParam().component + "]}]}]}";
  try {
    t.load(scene);
    // FAIL records the failure and returns; it throws nothing the catch below could take for the
    // expected error. An exception of another type passes the catch and fails the test as well.
    FAIL() << "no error";
  } catch (const engine::DataError& e) {
    // The text searched for starts at "fixture: ", so file, object path, class and field must
    // follow one another exactly; whatever comes before or after is left open.
    EXPECT_NE(std::string(e.what()).find(std::string("fixture: holder/b: ") + GetParam().message),
              std::string::npos)
        << e.what();
  }
  EXPECT_NE(t.find("keep"), nullptr);  // the scene before stays
  // holder itself is valid and only its child is bad, so its absence shows that the load did not
  // build part of the scene.
  EXPECT_EQ(t.find("holder"), nullptr);
}

// Some cases fail only as a whole. Three tiles of 4e5 make a map 1.2 million wide, though one tile
// would fit. The points (0, 0), (1, 1), (2, 2) lie on one line and enclose nothing. In the
// crossing outline the side from (2, 2) to (2, -2) cuts the first side at (2, 0). Rows, columns
// and legend entries are counted from 0, so the '?' in "#?#" of the second row is at row 1, column
// 1.
INSTANTIATE_TEST_SUITE_P(
    All, PhysicsFieldChecks,
    ::testing::Values(
        BadCase{R"({"class": "Body", "type": "floaty"})",
                "Body.type: unknown body type \"floaty\" (expected \"dynamic\", \"kinematic\" or "
                "\"static\")"},
        BadCase{R"({"class": "Body", "mass": -2})",
                "Body.mass: expected a number of 0 or more, got -2"},
        BadCase{R"({"class": "Body", "linearDamping": -0.5})",
                "Body.linearDamping: expected a number of 0 or more, got -0.5"},
        BadCase{R"({"class": "Body", "angularDamping": -1})", "Body.angularDamping"},
        BadCase{R"({"class": "BoxCollider", "size": [0, 1]})",
                "BoxCollider.size: expected a width and a height above 0 and below a million, "
                "got [0, 1]"},
        BadCase{R"({"class": "BoxCollider", "size": [10, 1e20]})",
                "BoxCollider.size: expected a width and a height above 0 and below a million, "
                "got [10, 1e+20]"},
        BadCase{R"({"class": "BoxCollider", "density": -1})",
                "BoxCollider.density: expected a number of 0 or more, got -1"},
        BadCase{R"({"class": "CircleCollider", "friction": -0.1})", "CircleCollider.friction"},
        BadCase{R"({"class": "CircleCollider", "bounciness": -1})", "CircleCollider.bounciness"},
        BadCase{R"({"class": "CircleCollider", "offset": [2e6, 0]})",
                "CircleCollider.offset: expected numbers within a million units, got [2e+06, 0]"},
        BadCase{R"({"class": "CircleCollider", "radius": -1})",
                "CircleCollider.radius: expected a radius above 0 and below a million, got -1"},
        BadCase{R"({"class": "CircleCollider", "radius": 3e19})",
                "CircleCollider.radius: expected a radius above 0 and below a million"},
        BadCase{R"({"class": "PolygonCollider", "points": [[0, 0], [1, 1]]})",
                "PolygonCollider.points: expected at least 3 points, got 2"},
        BadCase{R"({"class": "PolygonCollider", "points": [[0, 0], [1, 1], [2, 2]]})",
                "PolygonCollider.points: the outline encloses no area"},
        BadCase{R"({"class": "PolygonCollider",
                    "points": [[0, 0], [6, 0], [6, 2], [2, 2], [2, -2], [0, -2]]})",
                "PolygonCollider.points: the outline crosses itself"},
        BadCase{R"({"class": "PolygonCollider", "points": [[0, 0], [5e6, 0], [0, 1]]})",
                "PolygonCollider.points: expected numbers within a million units"},
        BadCase{R"({"class": "EdgeCollider", "points": [[0, 0]]})",
                "EdgeCollider.points: expected at least 2 points, got 1"},
        BadCase{R"({"class": "EdgeCollider", "points": [[0, 0], [0, -3e7]]})",
                "EdgeCollider.points: expected numbers within a million units"},
        BadCase{R"({"class": "TileMap", "legend": ["#solid"]})",
                "TileMap.legend[0]: expected \"<char>=<kind>\" or \"<char>=solid:<kind>\", got "
                "\"#solid\""},
        BadCase{R"({"class": "TileMap", "legend": ["#=solid:ground", "#=solid:rock"]})",
                "TileMap.legend[1]: the character '#' is given twice"},
        BadCase{R"({"class": "TileMap", "legend": ["x=solid:"]})",
                "TileMap.legend[0]: the tile kind is empty"},
        BadCase{R"({"class": "TileMap", "legend": ["#=solid:rock", "r=rock"]})",
                "TileMap.legend[1]: the kind \"rock\" is solid in one entry and not in another"},
        BadCase{R"({"class": "TileMap", "legend": ["#=solid:ground"], "rows": ["# #", "#?#"]})",
                "TileMap.rows: the character '?' in row 1, column 1 is not in the legend"},
        BadCase{R"({"class": "TileMap", "tileSize": 0})", "TileMap.tileSize"},
        BadCase{R"({"class": "TileMap", "tileSize": 4e5, "legend": ["#=solid:g"],
                    "rows": ["###"]})",
                "TileMap.tileSize: expected a size above 0 that keeps the map within a million "
                "units, got 400000"},
        BadCase{R"({"class": "HingeJoint", "maxMotorTorque": -5})",
                "HingeJoint.maxMotorTorque: expected a number of 0 or more, got -5"},
        BadCase{R"({"class": "HingeJoint", "useLimits": true, "lowerAngle": 30,
                    "upperAngle": -30})",
                "HingeJoint.lowerAngle: lowerAngle 30 is above upperAngle -30"}));

// A plain TEST may share the suite name, because the cases above run under the prefixed name
// All/PhysicsFieldChecks.
TEST(PhysicsFieldChecks, ABadShapeSetAtRunTimeIsLoggedAndLeavesTheColliderOut) {
  PhysicsWorldFixture t;
  t.load(R"({"objects": [{"name": "ball", "components": [{"class": "CircleCollider"}]}]})");
  t.step();
  auto& ball = t.component<engine::CircleCollider>("ball");
  // Shows that the circle is found while its radius is good; otherwise the last check could pass
  // for a collider that was never there. The mask ~0u has every layer bit set.
  ASSERT_TRUE(engine::overlap_circle(t.world(), {0, 0}, 0.1f, engine::LayerMask{~0u}));
  // Animation tracks and scripts write fields through the registry.
  const engine::FieldInfo* radius = ball.class_info().field("radius");
  *static_cast<float*>(radius->access(ball)) = -1;
  // The collider has to be told that its fields changed, since a direct write does not announce
  // itself.
  ball.refresh();
  t.step();
  // The log names object, class and field in the same form as a load error, but nothing is thrown
  // and the scene keeps running.
  EXPECT_TRUE(t.logged("fixture: ball: CircleCollider.radius: expected a radius above 0"));
  // The same query that succeeded before now finds nothing: the collider is left out and does not
  // go on with its last good radius.
  EXPECT_FALSE(engine::overlap_circle(t.world(), {0, 0}, 0.1f, engine::LayerMask{~0u}));
}

}  // namespace
}  // namespace physics_test
