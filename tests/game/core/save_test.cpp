// Saving the scene and continuing from it.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/scene/world.h"
#include "game/core/save.h"
#include "game/core/store_keys.h"
#include "support/game_world.h"

namespace {

// Covers both directions of the saved scene index: two tests put values in the store and call
// ContinueGame, the last calls SaveGame and reads the store back. In each test the store is filled
// before the scene is loaded.
constexpr const char* kContinueScene = R"({"objects": [
  {"name": "menu", "components": [{"class": "saveManagers"}]}
]})";

// A listed scene other than the first (build index 0 means "nothing saved"), or -1.
int second_scene(test::GameWorld& t) {
  const engine::SceneList& list = t->scene_list();
  // Starts at 1 because 0 means nothing saved, and skips names without a file: if the file of
  // scene 1 is absent, the result is 2 or higher.
  for (int i = 1; i < static_cast<int>(list.names().size()); ++i)
    if (std::filesystem::exists(list.file_of(i))) return i;
  return -1;
}

TEST(SaveManagers, ContinueWithSavedSceneZeroLoadsNothing) {
  test::GameWorld t;
  t.store().set(store_keys::kPlayerCurrentLives, 2);
  t.load(kContinueScene);
  t.step();
  auto& manager = t.component<saveManagers>("menu");
  manager.ContinueGame();
  // One step more than the next test needs for its load, so a scene change requested by mistake
  // would show here.
  t.step(2);
  EXPECT_EQ(t->scene().name, "fixture");
  EXPECT_EQ(manager.sceneToContinue, 0);
  EXPECT_EQ(manager.lifeCounter, 2);
}

TEST(SaveManagers, ContinueLoadsTheSavedBuildIndexAtTheEndOfTheFrame) {
  test::GameWorld t;
  const int saved = second_scene(t);
  ASSERT_GT(saved, 0) << "needs a scene besides the first";
  t.store().set(store_keys::kSavedScene, saved);
  t.load(kContinueScene);
  t.step();
  t.component<saveManagers>("menu").call("ContinueGame");
  EXPECT_EQ(t->scene().name, "fixture");  // not before the frame ends
  t.step();
  EXPECT_EQ(t->scene().build_index, saved);
}

TEST(Save, StoresTheActiveBuildIndexAndKeepsTheLives) {
  test::GameWorld t;
  const int index = second_scene(t);
  ASSERT_GT(index, 0);
  t.store().set(store_keys::kPlayerCurrentLives, 3);
  // Loads at once, so the active build index is already the expected one when SaveGame reads it.
  t->load_scene_now(index);
  auto* save = t->create_object("saver")->add<Save>();
  ASSERT_NE(save, nullptr);
  save->call("SaveGame");
  EXPECT_EQ(t.store().get(store_keys::kSavedScene), index);
  EXPECT_EQ(save->curentSceneIndex, index);
  EXPECT_EQ(t.store().get(store_keys::kPlayerCurrentLives), 3);
}

}  // namespace
