// A planet opened on the map starts from the map, by the real program run headless: the cursor on
// the planet's point, Start pressed once, and the planet's title card loads its first level.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "support/headless_run.h"

namespace {

struct PlanetStart {
  int point;                // the planet's place on the map, from 0
  const char* key;          // its level-unlock key
  const char* card;         // the title card Start loads
  const char* first_level;  // the level the card loads
};

class PlanetStarts : public ::testing::TestWithParam<PlanetStart> {};

TEST_P(PlanetStarts, StartOnAnOpenPlanetReachesItsFirstLevelThroughItsCard) {
  const PlanetStart& p = GetParam();
  const test::TempDir dir;
  const auto timeline = dir.write("start.timeline", "30 Start down\n31 Start up\n");
  const std::string common = "--scene Level-Select --input " + timeline.string() +
                             " --set Level1=1 --set " + p.key +
                             "=1 --set PlayerLevelSelectPosition=" + std::to_string(p.point) +
                             " --set PlayerCurrentLives=3 --set PlayerCurrentHealth=3"
                             " --set PlayerMaxHealth=3";
  const nlohmann::json on_card = test::headless_dump(dir, common + " --frames 60");
  EXPECT_EQ(on_card["scene"], p.card);
  EXPECT_EQ(on_card["store"].value("PlayerLevelSelectPosition", -1), p.point);
  // The card waits a few seconds, typing the level's name, before it loads the level.
  const nlohmann::json in_level = test::headless_dump(dir, common + " --frames 600");
  EXPECT_EQ(in_level["scene"], p.first_level);
}

INSTANTIATE_TEST_SUITE_P(Desert, PlanetStarts,
                         ::testing::Values(PlanetStart{1, "Level2", "Level_Screen_2-1",
                                                       "level_2-1"}));

INSTANTIATE_TEST_SUITE_P(Ice, PlanetStarts,
                         ::testing::Values(PlanetStart{2, "Level3", "Level_Screen_3-1",
                                                       "level_3-1"}));

INSTANTIATE_TEST_SUITE_P(Lava, PlanetStarts,
                         ::testing::Values(PlanetStart{3, "Level4", "Level_Screen_4-1",
                                                       "level_4-1"}));

}  // namespace
