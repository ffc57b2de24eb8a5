// The 37 enemy spawner classes: when they spawn, where, and which managers hold them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>

#include "engine/base/error.h"
#include "engine/object/object.h"
#include "game/enemies/enemy_spawner.h"
#include "game/level/respawn_lists.h"
#include "support/game_world.h"

namespace {

// One spawner of class cls, its template field set to "Enemy", over `points` spawn points
// p0, p1, ... at (3i, 1 + i), turned 20i degrees.
std::string spawner_scene(const EnemySpawnerKind& kind, int points) {
  std::string objects, list;
  for (int i = 0; i < points; ++i) {
    objects += R"({"name": "p)" + std::to_string(i) + R"(", "position": [)" +
               std::to_string(3 * i) + ", " + std::to_string(1 + i) + R"(], "rotation": )" +
               std::to_string(20 * i) + "},";
    list += (i ? ", " : "") + std::string("\"p") + std::to_string(i) + "\"";
  }
  return R"({"objects": [)" + objects + R"({"name": "spawner", "components": [{"class": ")" +
         std::string(kind.class_name) + R"(", ")" + std::string(kind.template_field) +
         R"(": "Enemy", "spawnPoins": [)" + list + "]}]}]}";
}

size_t copies(test::GameWorld& t) {
  return t.all_named("Enemy(Clone)").size();
}

}  // namespace

// Every member, under its own template field name, spawns once 2 s after it initialises
// (frame 1), and not before.
TEST(EnemySpawner, EveryKindSpawnsTwoSecondsAfterInitialisation) {
  for (const EnemySpawnerKind& kind : kEnemySpawnerKinds) {
    SCOPED_TRACE(std::string(kind.class_name));
    test::GameWorld t;
    t.load(spawner_scene(kind, 1));
    t.step(1);  // initialisation at t = 1/60
    t.step(118);
    EXPECT_EQ(copies(t), 0u) << "at " << t.time() << " s";
    t.step(2);
    ASSERT_EQ(copies(t), 1u) << "at " << t.time() << " s";
    EXPECT_EQ(t.all_named("Enemy(Clone)")[0]->position(), (engine::Vec3{0, 1, 0}));
    t.step(300);
    EXPECT_EQ(copies(t), 1u) << "spawns only once by itself";
  }
}

TEST(EnemySpawner, EachSpawnPicksAPointAndTakesItsRotation) {
  test::GameWorld t;
  t.load(spawner_scene(kEnemySpawnerKinds[0], 3));
  t.step(1);
  auto* spawner = t.world().find<EnemySpawner>(kEnemySpawnerKinds[0].class_name);
  ASSERT_NE(spawner, nullptr);
  constexpr int kDraws = 300;
  for (int i = 0; i < kDraws; ++i) spawner->Spawn();
  std::map<int, int> per_point;
  for (engine::Object* e : t.all_named("Enemy(Clone)")) {
    const engine::Vec3 p = e->position();
    const int point = static_cast<int>(std::lround(p.x / 3));
    ASSERT_GE(point, 0);
    ASSERT_LE(point, 2);
    EXPECT_FLOAT_EQ(p.y, 1.0f + static_cast<float>(point));
    EXPECT_NEAR(e->angle(), 20.0f * static_cast<float>(point), 1e-3);
    ++per_point[point];
  }
  ASSERT_EQ(per_point.size(), 3u) << "every point, the last one included, is chosen";
  for (auto [point, n] : per_point) EXPECT_GT(n, kDraws / 5) << "point " << point;
}

TEST(EnemySpawner, TwoSpawnsLeaveTwoEnemies) {
  test::GameWorld t;
  t.load(spawner_scene(kEnemySpawnerKinds[0], 2));
  t.step(1);
  t.world().find<EnemySpawner>(kEnemySpawnerKinds[0].class_name)->Spawn();
  t.world().find<EnemySpawner>(kEnemySpawnerKinds[0].class_name)->Spawn();
  t.step(1);
  EXPECT_EQ(copies(t), 2u);
}

TEST(EnemySpawner, WithoutATemplateCreatesNothing) {
  test::GameWorld t;
  t.load(R"({"objects": [{"name": "p"}, {"name": "s", "components": [
      {"class": "EnemyRat", "spawnPoins": ["p"]}]}]})");
  const size_t before = t.world().objects().size();
  t.step(150);
  EXPECT_EQ(t.world().objects().size(), before);
}

// Finding a spawner by its class name finds that member only, never another of the family.
TEST(EnemySpawner, LookupByClassNameKeepsTheMembersApart) {
  test::GameWorld t;
  t.load(R"({"objects": [{"name": "p"},
      {"name": "rat", "components": [{"class": "Ratenemy", "enemy": "Enemy", "spawnPoins": ["p"]}]},
      {"name": "rat2", "components": [{"class": "EnemyRat", "enemy": "Enemyy", "spawnPoins": ["p"]}]}
  ]})");
  EnemySpawner* rat = t.world().find<EnemySpawner>("EnemyRat");
  ASSERT_NE(rat, nullptr);
  EXPECT_EQ(&rat->object(), &t.object("rat2"));
  EXPECT_EQ(t.world().find<EnemySpawner>("ratfive"), nullptr);
}

// The eagle spawners take their template under "eagle"; the others reject that key.
TEST(EnemySpawner, TemplateFieldNameIsPerMember) {
  test::GameWorld t;
  EXPECT_NO_THROW(t.load(R"({"objects": [{"name": "s", "components": [
      {"class": "Eaglethree", "eagle": "Enemy"}]}]})"));
  EXPECT_THROW(t.load(R"({"objects": [{"name": "s", "components": [
      {"class": "Eaglethree", "enemy": "Enemy"}]}]})"),
               engine::DataError);
  EXPECT_THROW(t.load(R"({"objects": [{"name": "s", "components": [
      {"class": "scorpionsix", "eagle": "Enemy"}]}]})"),
               engine::DataError);
}

// The managers' spawner tables name registered classes, each once (the build holds them to the
// spawner families); the reduced manager re-triggers seven general enemy spawners, all of which
// the full manager holds too.
TEST(EnemySpawner, ManagerTablesNameRegisteredSpawnersOnce) {
  test::GameWorld t;  // registers the classes
  std::set<std::string_view> lm, lm2_enemies;
  for (const RespawnSpawnerSlot& s : kLevelManagerSpawners) {
    EXPECT_TRUE(lm.insert(s.class_name).second) << s.class_name;
    EXPECT_NE(engine::registry().find(s.class_name), nullptr) << s.class_name;
  }
  for (const RespawnSpawnerSlot& s : kReducedLevelManagerSpawners) {
    EXPECT_NE(engine::registry().find(s.class_name), nullptr) << s.class_name;
    const bool enemy =
        std::any_of(kEnemySpawnerKinds.begin(), kEnemySpawnerKinds.end(),
                    [&](const EnemySpawnerKind& k) { return k.class_name == s.class_name; });
    if (enemy) {
      EXPECT_TRUE(lm2_enemies.insert(s.class_name).second) << s.class_name;
    }
  }
  EXPECT_EQ(lm2_enemies.size(), 7u);
  EXPECT_TRUE(std::includes(lm.begin(), lm.end(), lm2_enemies.begin(), lm2_enemies.end()));
}
