// The game from its first scene, played headless by the real program: with only "Start"
// pressed once a second, and with only a finger, a new game reaches the first planet's card.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "support/headless_run.h"

namespace {

std::string first_scene() {
  nlohmann::json list;
  std::ifstream(ORBIT_ASSETS_DIR "/scenes/scene_list.json") >> list;
  return list["scenes"][0];
}

nlohmann::json run(const std::string& timeline, int frames) {
  return test::headless_dump("--scene " + first_scene() + " --frames " + std::to_string(frames) +
                             " --input " + ORBIT_TEST_DATA_DIR "/" + timeline);
}

void expect_new_game(const nlohmann::json& dump) {
  const nlohmann::json& store = dump["store"];
  EXPECT_EQ(store["Level1"], 1);
  EXPECT_EQ(store["PlayerCurrentLives"], 3);
  EXPECT_EQ(store["PlayerCurrentHealth"], 3);
  EXPECT_EQ(store["PlayerMaxHealth"], 3);
  EXPECT_EQ(store["CurrentPlayerScore"], 0);
  EXPECT_EQ(store["PlayerLevelSelectPosition"], 0);
  // Leaving the first panel and starting the new game each sound the press.
  EXPECT_EQ(test::plays(dump, "presstart"), 2);
}

TEST(GameFlow, TheFirstSceneOfTheListIsTheTitle) {
  EXPECT_EQ(first_scene(), "Menu");
}

TEST(GameFlow, PressingOnlyStartOnceASecondReachesTheFirstPlanetWithANewGame) {
  const nlohmann::json dump = run("title_start_only.timeline", 600);
  // The card of level 1-1; the level itself is "main" (or the card, while it is not built).
  EXPECT_TRUE(dump["scene"] == "main" || dump["scene"] == "Level_Screen_1-1") << dump["scene"];
  expect_new_game(dump);
}

TEST(GameFlow, AFingerAloneReachesTheFirstPlanetWithANewGame) {
  const nlohmann::json dump = run("title_touch_only.timeline", 200);
  EXPECT_EQ(dump["scene"], "Level_Screen_1-1");
  expect_new_game(dump);
}

}  // namespace
