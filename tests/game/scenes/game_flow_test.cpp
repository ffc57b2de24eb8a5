// The game from its first scene, played headless by the real program: with only "Start"
// pressed once a second, and with only a finger, a new game reaches the first planet's card;
// so does a session played by finger as a window plays it, recorded and replayed.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/input/input_recorder.h"
#include "engine/render/presentation_system.h"
#include "engine/ui/on_screen_controls.h"
#include "engine/ui/pointers.h"
#include "support/game_world.h"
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

TEST(GameFlow, ASessionPlayedByFingerIsRecordedAndReplaysToTheSamePlace) {
  test::GameWorld t;
  t.load_scene(first_scene());
  engine::Presentation& screen = *engine::presentation(t.world());
  engine::OnScreenControls& controls = *engine::on_screen_controls(t.world());
  engine::InputRecorder recorder;
  engine::Pointers pointers;
  pointers.record_to(&recorder);
  pointers.set_screen(screen.screen_width(), screen.screen_height());
  auto at = [&](float x, float y) {
    return engine::Vec2{x * screen.screen_width(), y * screen.screen_height()};
  };
  // As a window plays it: the title tapped anywhere, New Game pressed and slid off and back
  // before it is let go, then the map's Start tapped within a single frame.
  for (int frame = 1; frame <= 200; ++frame) {
    if (frame == 30) pointers.down(t.world(), 5, at(0.5f, 0.5f));
    if (frame == 32) pointers.up(t.world(), 5, at(0.5f, 0.5f));
    if (frame == 60) pointers.down(t.world(), 6, at(0.36f, 0.58f));
    if (frame == 61) pointers.move(t.world(), 6, at(0.6f, 0.9f));
    if (frame == 62) pointers.move(t.world(), 6, at(0.37f, 0.59f));
    if (frame == 63) pointers.up(t.world(), 6, at(0.37f, 0.59f));
    if (frame == 120) {
      pointers.down(t.world(), 7, at(0.5f, 0.9f));
      pointers.up(t.world(), 7, at(0.5f, 0.9f));
    }
    pointers.feed(t.world(), controls);
    t.world().step(test::TestWorld::kFrame);
    recorder.record(frame, t.world().input());
  }
  ASSERT_EQ(t.world().scene().name, "Level_Screen_1-1") << recorder.text();
  // The map's Start button is recorded as the tap alone: replayed, the input it pressed would
  // press Start a second time.
  EXPECT_EQ(recorder.text().find("Start"), std::string::npos) << recorder.text();

  const test::TempDir dir;
  const auto timeline = dir.write("session.timeline", recorder.text());
  const nlohmann::json dump = test::headless_dump("--scene " + first_scene() +
                                                  " --frames 200 --input " + timeline.string());
  EXPECT_EQ(dump["scene"], "Level_Screen_1-1") << recorder.text();
  expect_new_game(dump);
}

}  // namespace
