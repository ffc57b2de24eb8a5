// Every scene of the scene list and every template of assets/templates/ loads: names, types,
// references and the classes' own checks (art, sounds, animation files, ranges) all pass. A
// scene also runs a few frames, from the store a new game writes, without logging anything, so
// missing art that only animation frames name shows up here too.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/base/error.h"
#include "support/game_world.h"

namespace {

TEST(Assets, EveryListedSceneLoadsAndRunsWithoutComplaint) {
  std::vector<std::string> names;
  {
    test::GameWorld t;
    names = t->scene_list().names();
  }
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    test::GameWorld t;
    // What a new game writes before the first level (lives and health to play with).
    for (const char* key : {"PlayerCurrentLives", "PlayerCurrentHealth", "PlayerMaxHealth"})
      t.store().set(key, 3);
    try {
      t.load_scene(name);
    } catch (const engine::DataError& e) {
      ADD_FAILURE() << e.what();
      continue;
    }
    t.step(5);
    for (const std::string& line : t.log()) ADD_FAILURE() << "logged: " << line;
  }
}

TEST(Assets, EveryTemplateLoads) {
  test::GameWorld t;
  std::set<std::string> names;  // sorted, so that failures read the same every run
  for (const auto& f : std::filesystem::directory_iterator(t->data_dir() / "templates"))
    if (f.path().extension() == ".json") names.insert(f.path().stem().string());
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    try {
      EXPECT_TRUE(t->get_template(name).loaded());
    } catch (const engine::DataError& e) {
      ADD_FAILURE() << e.what();
    }
  }
  for (const std::string& line : t.log()) ADD_FAILURE() << "logged: " << line;
}

}  // namespace
