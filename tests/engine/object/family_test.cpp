// Families: one class registered under every name of a table, each member built from its row and
// declared with what differs by row.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "engine/base/error.h"
#include "engine/base/process.h"
#include "engine/probe/probe_scripts.h"

namespace {

struct ShooterRow {
  std::string_view class_name;
  std::string_view shot_field;  // the name the data gives the shot's speed
  int32_t volley;
};

constexpr auto kShooterRows = std::to_array<ShooterRow>({
    {"Thrower", "rockSpeed", 1},
    {"Spitter", "fireSpeed", 3},
});

class Shooter : public engine::Script {
 public:
  explicit Shooter(const ShooterRow& row) : row(row) {}
  // Held by reference, so the row must outlive the script; the table at namespace scope has static
  // storage and does.
  const ShooterRow& row;
  float speed = 0;
  int32_t fired = 0;
  // Adds the row's volley, so one call leaves 1 in a Thrower and 3 in a Spitter, which shows the
  // row each was built from.
  void Fire() { fired += row.volley; }
};

struct MarkerRow {
  std::string_view class_name;
};

constexpr auto kMarkerRows = std::to_array<MarkerRow>({{"MarkA"}, {"MarkB"}});

class Marker : public engine::Script {
 public:
  int32_t id = 0;
  static void describe(engine::ClassBuilder<Marker>& c) { c.field("id", &Marker::id); }
};

void register_families() {
  // The static's initialiser runs on the first call and is skipped after that, so SetUp can call
  // this before each test without registering the same names twice.
  static const bool done = [] {
    probe::register_classes();
    // The callback declares one C++ member, speed, under the name in the row: rockSpeed for
    // Thrower, fireSpeed for Spitter.
    engine::registry().add_family<Shooter>(
        kShooterRows, [](engine::ClassBuilder<Shooter>& c, const ShooterRow& row) {
          c.field(std::string(row.shot_field), &Shooter::speed).method("Fire", &Shooter::Fire);
        });
    engine::registry().add_family<Marker>(kMarkerRows);
    return true;
  }();
  (void)done;
}

class Families : public ::testing::Test {
 protected:
  // Runs after the fixture's members are constructed, so in the first test the world exists before
  // the families are registered; they need to be there by the time a scene is loaded.
  void SetUp() override {
    engine::process().reset();
    register_families();
  }
  probe::DataDir data;
  // Declared after data because it is built from data's path; it is also destroyed first, while
  // data still exists.
  engine::World world{data.path};
};

TEST_F(Families, EachMemberIsBuiltFromItsOwnRowAndTakesItsOwnFieldNames) {
  world.load_scene_text(R"({"objects": [
    {"name": "t", "components": [{"class": "Thrower", "rockSpeed": 4}]},
    {"name": "s", "components": [{"class": "Spitter", "fireSpeed": 6}]}]})");
  auto* thrower = world.find<Shooter>("Thrower");
  auto* spitter = world.find<Shooter>("Spitter");
  ASSERT_NE(thrower, nullptr);
  ASSERT_NE(spitter, nullptr);
  EXPECT_EQ(&thrower->object(), world.find_object("t"));
  EXPECT_EQ(&spitter->object(), world.find_object("s"));
  EXPECT_EQ(thrower->speed, 4);
  EXPECT_EQ(spitter->speed, 6);
  thrower->call("Fire");
  spitter->call("Fire");
  EXPECT_EQ(thrower->fired, 1);
  EXPECT_EQ(spitter->fired, 3);
}

TEST_F(Families, AFieldNameOfAnotherMemberIsRefused) {
  // fireSpeed is declared for Spitter alone, so sharing a C++ class does not let it through in a
  // Thrower.
  EXPECT_THROW(world.load_scene_text(R"({"objects": [
    {"name": "t", "components": [{"class": "Thrower", "fireSpeed": 4}]}]})"),
               engine::DataError);
}

// Without a constructor that takes the row, members are default-built and keep their class's
// own describe.
TEST_F(Families, MembersWithoutARowConstructorAreDefaultBuilt) {
  world.load_scene_text(R"({"objects": [
    {"name": "a", "components": [{"class": "MarkA", "id": 1}]},
    {"name": "b", "components": [{"class": "MarkB", "id": 2}]}]})");
  ASSERT_NE(world.find<Marker>("MarkB"), nullptr);
  EXPECT_EQ(world.find<Marker>("MarkA")->id, 1);
  EXPECT_EQ(world.find<Marker>("MarkB")->id, 2);
  EXPECT_EQ(engine::registry().find<Marker>(), nullptr) << "a family has no one class by type";
}

}  // namespace
