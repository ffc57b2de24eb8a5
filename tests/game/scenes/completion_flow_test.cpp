// The end of the game, by the real program headless: the last boss level's winning run passes
// the last portal onto the completion screen, which types its message, fades, writes the four
// level-unlock keys and returns to the map, where every planet is open and the cursor stands
// where the last start from the map left it.

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/input/timeline.h"
#include "support/headless_run.h"

namespace {

int last_frame(const std::string& file) {
  const engine::Timeline timeline = engine::Timeline::load(file);
  int last = 0;
  for (const engine::TimelineEvent& e : timeline.events()) last = std::max(last, e.frame);
  return last;
}

TEST(CompletionFlow, TheLastPortalLeadsThroughTheCompletionScreenBackToAnOpenMap) {
  const std::string timeline =
      std::string(ORBIT_TEST_DATA_DIR) + "/../playthroughs/Boss_level_4.timeline";
  const int frames = last_frame(timeline);
  ASSERT_GT(frames, 0) << timeline;
  // As a player who came back to the title and so locked two planets, then started planet 4.
  const std::string start =
      "--scene Boss_level_4 --seed 1 --input " + timeline +
      " --set PlayerCurrentLives=3 --set PlayerCurrentHealth=3 --set PlayerMaxHealth=3"
      " --set Level1=1 --set Level2=0 --set Level3=0 --set Level4=4"
      " --set PlayerLevelSelectPosition=3";

  // Past the portal's fade: the completion screen, the keys not yet written.
  const nlohmann::json done =
      test::headless_dump(start + " --frames " + std::to_string(frames + 150));
  EXPECT_EQ(done["scene"], "gamedone");
  EXPECT_EQ(done["store"].value("Level2", -1), 0);

  // Its message typed and its fade over (17 s and a second): the map, every planet open.
  const nlohmann::json map =
      test::headless_dump(start + " --frames " + std::to_string(frames + 150 + 19 * 60));
  ASSERT_EQ(map["scene"], "Level-Select");
  const nlohmann::json& store = map["store"];
  EXPECT_EQ(store.value("Level1", 0), 1);
  EXPECT_EQ(store.value("Level2", 0), 2);
  EXPECT_EQ(store.value("Level3", 0), 3);
  EXPECT_EQ(store.value("Level4", 0), 4);
  EXPECT_EQ(store.value("PlayerLevelSelectPosition", -1), 3);
  const nlohmann::json* cursor = test::script(map, "cursor", "LevelSelectManagers");
  ASSERT_NE(cursor, nullptr);
  EXPECT_EQ(cursor->at("fields").at("levelUnlocked"),
            nlohmann::json::parse("[true, true, true, true]"));
  for (const char* lock : {"lock1", "lock2", "lock3", "lock4"}) {
    const nlohmann::json* o = test::find_object(map, lock);
    ASSERT_NE(o, nullptr) << lock;
    EXPECT_FALSE(o->at("active").get<bool>()) << lock << " still covers its planet";
  }
}

}  // namespace
