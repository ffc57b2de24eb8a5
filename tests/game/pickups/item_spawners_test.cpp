// Item spawners: the random ones and the seven fixed slots.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "engine/object/object.h"
#include "game/pickups/item_spawners.h"
#include "support/game_world.h"

namespace {

// Points p0.. at (2i, 0) turned 45 + 10i degrees, and one spawner of `cls` with `field`.
std::string random_spawner_scene(const RandomItemSpawnerKind& kind, int points) {
  // Each point ends with a comma because the spawner always follows, while `list` puts commas only
  // between names. Point p2 stands at (4, 0), turned 65 degrees.
  std::string objects, list;
  for (int i = 0; i < points; ++i) {
    objects += R"({"name": "p)" + std::to_string(i) + R"(", "position": [)" +
               std::to_string(2 * i) + R"(, 0], "rotation": )" + std::to_string(45 + 10 * i) + "},";
    list += (i ? ", " : "") + std::string("\"p") + std::to_string(i) + "\"";
  }
  return R"({"objects": [)" + objects + R"({"name": "spawner", "components": [{"class": ")" +
         std::string(kind.class_name) + R"(", ")" + std::string(kind.template_field) +
         R"(": "GemPick", "spawnPoins": [)" + list + "]}]}]}";
}

}  // namespace

TEST(RandomItemSpawner, EveryKindSpawnsOnceAfterATenthOfASecond) {
  for (const RandomItemSpawnerKind& kind : kRandomItemSpawnerKinds) {
    SCOPED_TRACE(std::string(kind.class_name));
    test::GameWorld t;
    // With a single point the random choice is certain, so place and angle can be checked exactly.
    t.load(random_spawner_scene(kind, 1));
    t.step(6);  // initialised in frame 1; due at 7/60 s
    EXPECT_TRUE(t.all_named("GemPick(Clone)").empty());
    t.step(1);
    auto made = t.all_named("GemPick(Clone)");
    ASSERT_EQ(made.size(), 1u) << "at " << t.time() << " s";
    EXPECT_EQ(made[0]->position(), (engine::Vec3{0, 0, 0}));
    EXPECT_NEAR(made[0]->angle(), 45, 1e-3) << "a random spawner keeps its point's rotation";
    // Two more seconds show that the spawner does not repeat.
    t.step(120);
    EXPECT_EQ(t.all_named("GemPick(Clone)").size(), 1u);
  }
}

// Over many level loads every point is chosen, the last one included, about equally often.
TEST(RandomItemSpawner, EveryPointIsChosenOverManyLoads) {
  constexpr int kLoads = 150;
  std::map<int, int> per_point;
  test::GameWorld t;
  for (int i = 0; i < kLoads; ++i) {
    // One world takes all the loads; the count of one below holds only if each load clears the
    // copy made before.
    t.load(random_spawner_scene(kRandomItemSpawnerKinds[1], 3));
    t.step(8);
    auto made = t.all_named("GemPick(Clone)");
    ASSERT_EQ(made.size(), 1u);
    // Points are 2 apart, so half of x is the index: x = 4 gives point 2, whose angle must then be
    // 65. Rounding absorbs a small float error.
    const int point = static_cast<int>(std::lround(made[0]->position().x / 2));
    EXPECT_NEAR(made[0]->angle(), 45.0f + 10.0f * static_cast<float>(point), 1e-3);
    ++per_point[point];
  }
  ASSERT_EQ(per_point.size(), 3u);
  // An even spread gives 50 each. The bound of 30 lies about 3.5 standard deviations (5.8 each)
  // lower, so chance rarely fails the test.
  for (auto [point, n] : per_point) EXPECT_GT(n, kLoads / 5) << "point " << point;
}

TEST(RandomItemSpawner, NoSpawnPointsCreatesNothing) {
  test::GameWorld t;
  t.load(R"({"objects": [{"name": "s", "components": [{"class": "GemPick", "gem": "GemPick"}]}]})");
  // Runs well past frame 7, when a spawner with points would have made its copy.
  t.step(20);
  EXPECT_TRUE(t.all_named("GemPick(Clone)").empty());
}

// Seven slots; locations are turned, the copies are not; extra entries and missing ones.
TEST(SpawningCoins, FillsTheSlotsAllListsHaveWithoutRotation) {
  struct Case {
    int locations, templates, clones, expected;
  };
  // The expected number is the smallest of the three lengths and 7: nine of each still give 7, and
  // 7/4/7 gives 4.
  const Case cases[] = {{7, 7, 7, 7}, {9, 9, 9, 7}, {7, 4, 7, 4}, {3, 7, 7, 3}, {7, 7, 2, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.locations) + "/" + std::to_string(c.templates) + "/" +
                 std::to_string(c.clones));
    std::string objects, locations, templates, clones;
    for (int i = 0; i < c.locations; ++i) {
      objects += R"({"name": "l)" + std::to_string(i) + R"(", "position": [)" + std::to_string(i) +
                 R"(, 5], "rotation": 30},)";
      locations += (i ? ", " : "") + std::string("\"l") + std::to_string(i) + "\"";
    }
    for (int i = 0; i < c.templates; ++i) templates += (i ? ", " : "") + std::string("\"cherry\"");
    // The entries are null, so the list only supplies its length; the spawner puts the copies in.
    for (int i = 0; i < c.clones; ++i) clones += (i ? ", " : "") + std::string("null");
    test::GameWorld t;
    t.load(R"({"objects": [)" + objects +
           R"({"name": "coins", "components": [{"class": "SpawningCoins", "spawnLocation": [)" +
           locations + R"(], "spawnPref": [)" + templates + R"(], "spawnclone": [)" + clones +
           "]}]}]}");
    // Same timing as the random spawners: nothing by frame 6, the copies in frame 7.
    t.step(6);
    EXPECT_TRUE(t.all_named("cherry(Clone)").empty());
    t.step(1);
    auto made = t.all_named("cherry(Clone)");
    ASSERT_EQ(made.size(), static_cast<size_t>(c.expected));
    auto& coins = t.component<SpawningCoins>("coins");
    for (int i = 0; i < c.expected; ++i) {
      // Location i is at (i, 5) and turned 30 degrees; the copy takes the place and not the turn.
      EXPECT_EQ(made[i]->position(), (engine::Vec3{static_cast<float>(i), 5, 0}));
      EXPECT_EQ(made[i]->angle(), 0);
      EXPECT_EQ(coins.spawnclone[i].get(), made[i]) << "slot " << i;
    }
  }
}
