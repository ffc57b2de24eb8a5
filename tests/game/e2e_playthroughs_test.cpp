// Every level's winning run, replayed headless by the real program from a store of 3 lives,
// 3 health, a score of 0 and no apples, with seed 1: the run ends in the scene that the
// level's exit door leads to, with lives left (and a boss level's door has opened the next
// planet: its key is written and the map shows its point unlocked). A change that makes a
// level impossible (or a run go astray) fails here; find out why before writing the run again.

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/input/timeline.h"
#include "support/headless_run.h"

namespace {

struct Playthrough {
  const char* scene;
  const char* door_leads_to;
  const char* unlocks = nullptr;  // the level-unlock key a boss level's door writes
};

// The frame of the run's last input.
int last_frame(const std::string& file) {
  const engine::Timeline timeline = engine::Timeline::load(file);
  int last = 0;
  for (const engine::TimelineEvent& e : timeline.events()) last = std::max(last, e.frame);
  return last;
}

// Whether the map in a dump shows the lock over the point that the unlock key opens: "shown",
// "hidden", or what is missing.
std::string map_lock_shown(const nlohmann::json& dump, const std::string& key) {
  std::string lock;
  for (const auto& o : dump["objects"])
    for (const auto& script : o["scripts"])
      if (script.value("class", "") == "LevelSelectManagers") {
        const auto& tags = script["fields"]["levelTags"];
        for (size_t i = 0; i < tags.size(); ++i)
          if (tags[i] == key) lock = script["fields"]["locks"][i];
      }
  if (lock.empty()) return "no point of the map has the key";
  for (const auto& o : dump["objects"])
    if (o["name"] == lock) return o["active"] ? "shown" : "hidden";
  return "no lock " + lock;
}

class Playthroughs : public ::testing::TestWithParam<Playthrough> {};

// The test's name: the scene's, with '_' for '-'.
std::string scene_name(const ::testing::TestParamInfo<Playthrough>& info) {
  std::string n = info.param.scene;
  for (char& c : n)
    if (c == '-') c = '_';
  return n;
}

TEST_P(Playthroughs, TheWinningRunEndsWhereTheDoorLeads) {
  const Playthrough& p = GetParam();
  const std::string timeline =
      std::string(ORBIT_TEST_DATA_DIR) + "/../playthroughs/" + p.scene + ".timeline";
  const int frames = last_frame(timeline);
  ASSERT_GT(frames, 0) << timeline;
  // The fade to black takes about a second; the title card waits longer than the rest.
  const test::HeadlessRun run =
      test::run_headless(std::string("--scene ") + p.scene + " --seed 1 --frames " +
                         std::to_string(frames + 150) + " --input " + timeline +
                         " --set PlayerCurrentLives=3 --set PlayerCurrentHealth=3"
                         " --set PlayerMaxHealth=3 --set CurrentPlayerScore=0");
  ASSERT_TRUE(run.exited_ok) << run.report();
  nlohmann::json dump = run.dump();
  EXPECT_EQ(dump["scene"], p.door_leads_to);
  EXPECT_GT(dump["store"].value("PlayerCurrentLives", 0), 0);
  if (p.unlocks) {
    EXPECT_NE(dump["store"].value(p.unlocks, 0), 0) << p.unlocks;
    // and the map shows that planet open: the lock over its point is hidden.
    EXPECT_EQ(map_lock_shown(dump, p.unlocks), "hidden") << p.unlocks;
  }
}

INSTANTIATE_TEST_SUITE_P(Forest, Playthroughs,
                         ::testing::Values(Playthrough{"main", "Level_Screen_1-2"},
                                           Playthrough{"level_1-2", "Level_Screen_1-3"},
                                           Playthrough{"level_1-3", "Level_Screen_Boss"},
                                           Playthrough{"boss_level_1", "Level-Select", "Level2"}),
                         scene_name);

INSTANTIATE_TEST_SUITE_P(Desert, Playthroughs,
                         ::testing::Values(Playthrough{"level_2-1", "Level_Screen_2-2"},
                                           Playthrough{"level_2-2", "Level_Screen_2-3"},
                                           Playthrough{"level_2-3", "Level_Screen_Boss2"},
                                           Playthrough{"Boss_level_2", "Level-Select", "Level3"}),
                         scene_name);

INSTANTIATE_TEST_SUITE_P(Ice, Playthroughs,
                         ::testing::Values(Playthrough{"level_3-1", "Level_Screen_3-2"},
                                           Playthrough{"level_3-2", "Level_Screen_3-3"},
                                           Playthrough{"level_3-3", "Level_Screen_Boss3"},
                                           Playthrough{"Boss_level_3", "Level-Select", "Level4"}),
                         scene_name);

INSTANTIATE_TEST_SUITE_P(Lava, Playthroughs,
                         ::testing::Values(Playthrough{"level_4-1", "Level_Screen_4-2"},
                                           Playthrough{"level_4-2", "Level_Screen_4-3"},
                                           Playthrough{"level_4-3", "Level_Screen_Boss4"},
                                           Playthrough{"Boss_level_4", "gamedone"}),
                         scene_name);

}  // namespace
