// The whole game played by the real program headless, from the first scene of the list and an
// empty store, as tools/stitch_full_game.sh stitched the runs from the levels' own: one run
// through every planet in the list, in order, through their cards and doors to the map again
// with the planets' keys written; and a run quit in the second planet (the first, while the
// second is not listed) and started again on the same store, Continue finishing the planet.
// A failure after a level or a planet changed: run the stitch again and look at why.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/input/timeline.h"
#include "game/level/doors.h"
#include "game/level/level_select.h"
#include "game/level/title_cards.h"
#include "support/game_world.h"
#include "support/headless_run.h"

namespace {

const std::string kRuns = std::string(ORBIT_TEST_DATA_DIR) + "/../playthroughs/";

// One planet of the map and its chain of scenes, as its cards and doors give it.
struct Planet {
  std::string key;                 // its unlock key on the map
  std::vector<std::string> route;  // the first card, then each level and the scene its door opens
  std::string boss_level;
  int32_t boss_unlock = 0;  // what its boss door writes under the next planet's key
};

class WholeGame : public ::testing::Test {
 protected:
  void SetUp() override {
    test::GameWorld t;
    first_ = t->scene_list().names().front();
    t.load_scene("Level-Select");
    const auto& map = t.component<LevelSelectManagers>("cursor");
    std::vector<std::string> levels;
    for (const CardRow& card : kCardRows)
      if (card.class_name != "design") levels.emplace_back(card.scene);
    for (size_t p = 0; p < map.levelName.size(); ++p) {
      Planet planet{map.levelTags[p],
                    {map.levelName[p]},
                    levels[4 * p + 3],
                    kDoorRows[4 * p + 3].unlock_value};
      for (size_t k = 4 * p; k < 4 * p + 4; ++k) {
        planet.route.push_back(levels[k]);
        planet.route.emplace_back(kDoorRows[k].scene);
      }
      if (planet.route.back() == "gamedone") planet.route.emplace_back("Level-Select");
      // A planet is played once its boss level is listed, as the whole game's route does, and
      // only after every planet before it: the boss door of the one before opens it.
      if (!t->scene_list().index_of(planet.boss_level)) break;
      planets_.push_back(planet);
    }
    map_keys_ = map.levelTags;
  }

  static int last_frame(const std::string& timeline) {
    const engine::Timeline run = engine::Timeline::load(timeline);
    int last = 0;
    for (const engine::TimelineEvent& e : run.events()) last = std::max(last, e.frame);
    return last;
  }

  // The run of a stitched timeline, with frames to spare after its last input (five seconds
  // unless said otherwise).
  test::HeadlessRun replay(const test::TempDir& dir, const std::string& name,
                           const std::string& store_args, int spare = 300) {
    const std::string timeline = kRuns + name + ".timeline";
    return test::run_headless(dir, "--scene " + first_ + " --frames " +
                                       std::to_string(last_frame(timeline) + spare) + " --input " +
                                       timeline + " --disable-sound " + store_args);
  }

  static std::vector<std::string> entered(const nlohmann::json& dump) {
    std::vector<std::string> out;
    for (const auto& e : dump["scenesEntered"]) out.push_back(e["scene"]);
    return out;
  }

  std::string first_;
  std::vector<Planet> planets_;
  std::vector<std::string> map_keys_;
};

TEST_F(WholeGame, OneRunFromAFreshStartWinsEveryPlanetInOrderAndEndsOnTheMap) {
  ASSERT_FALSE(planets_.empty());
  const test::TempDir dir;
  // A store in memory, empty; after the last portal the completion screen holds its message
  // 17 s before it fades to the map.
  const test::HeadlessRun run = replay(dir, "full_game", "", 25 * 60);
  ASSERT_TRUE(run.exited_ok) << run.report();
  const nlohmann::json dump = run.dump();

  std::vector<std::string> expected{first_, "Level-Select"};
  for (const Planet& p : planets_) expected.insert(expected.end(), p.route.begin(), p.route.end());
  EXPECT_EQ(entered(dump), expected) << "stale? bash tools/stitch_full_game.sh";
  EXPECT_EQ(dump["scene"], "Level-Select");

  const nlohmann::json& store = dump["store"];
  EXPECT_EQ(store.value(map_keys_[0], 0), 1) << "the new game opened the first planet";
  for (size_t p = 0; p < planets_.size() && p + 1 < map_keys_.size(); ++p)
    EXPECT_EQ(store.value(map_keys_[p + 1], 0), planets_[p].boss_unlock)
        << planets_[p].boss_level << "'s door opens the next planet";
  if (planets_.size() == map_keys_.size()) {
    // The completion screen wrote the four keys, and marked the last planet beaten.
    for (size_t k = 0; k < map_keys_.size(); ++k)
      EXPECT_EQ(store.value(map_keys_[k], 0), static_cast<int>(k + 1)) << map_keys_[k];
    EXPECT_EQ(store.value("GameCompleted", 0), 1);
  }
  EXPECT_GT(store.value("PlayerCurrentLives", 0), 0) << "won with lives to spare";
  EXPECT_EQ(store.value("SavedScene", -1), 2) << "the map saved itself last";
  // and without a death on the way: one means a level or a run changed; find out why before
  // stitching again
  const auto deaths = std::count(dump["log"].begin(), dump["log"].end(), "Player Respawn");
  EXPECT_EQ(deaths, 0) << "lives lost on the way";
}

TEST_F(WholeGame, QuitInAPlanetTheGameContinuesFromTheSameStoreAndFinishesIt) {
  // The second planet, or the first while the second is not listed.
  const Planet& planet = planets_.size() > 1 ? planets_[1] : planets_[0];
  const size_t planet_index = planets_.size() > 1 ? 1 : 0;
  const std::string second_level = planet.route[3];
  const test::TempDir dir;
  const std::string store = "--store " + (dir / "progress.store").string();

  const test::HeadlessRun quit = replay(dir, "quit_mid_planet", store);
  ASSERT_TRUE(quit.exited_ok) << quit.report();
  const nlohmann::json left = quit.dump();
  const std::vector<std::string> before = entered(left);
  ASSERT_GE(before.size(), 2u);
  EXPECT_EQ(before[before.size() - 2], second_level) << "quit from inside the planet";
  EXPECT_EQ(before.back(), first_) << "through Back to title";
  EXPECT_LT(left["frame"].get<int>(), last_frame(kRuns + "quit_mid_planet.timeline") + 300)
      << "the game ended itself by its Quit";
  const int saved = left["store"].value("SavedScene", 0);

  const test::HeadlessRun again = replay(dir, "continue_planet", store);
  ASSERT_TRUE(again.exited_ok) << again.report();
  const nlohmann::json dump = again.dump();
  std::vector<std::string> expected{first_};
  expected.insert(expected.end(), planet.route.begin() + 3, planet.route.end());
  EXPECT_EQ(entered(dump), expected) << "Continue opened the saved level, the planet went on";
  test::GameWorld t;
  EXPECT_EQ(saved, t->scene_list().index_of(second_level).value_or(-1));
  EXPECT_EQ(dump["store"].value(map_keys_[planet_index + 1], 0), planet.boss_unlock)
      << "the planet's boss door opened the next";
  EXPECT_GT(dump["store"].value("PlayerCurrentLives", 0), 0);
}

}  // namespace
