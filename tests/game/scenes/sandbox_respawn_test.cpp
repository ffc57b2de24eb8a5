// The sandbox played headless by the real program: the character walks into the spikes again
// and again. Every death logs one "Player Respawn" and takes a life in the store; after the last
// life the game-over panel shows and the player stays inactive. A fall out of the level is a pit.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "support/headless_run.h"

namespace {

using test::find_object;

// Runs the sandbox for `frames` with two lives and three hit points on a timeline of
// tests/data, and returns its dump.
nlohmann::json run_sandbox(int frames,
                           const std::string& timeline = "sandbox_walk_into_spikes.timeline") {
  const test::TempDir dir;
  return test::headless_dump(
      dir, "--scene sandbox --frames " + std::to_string(frames) + " --input " +
               ORBIT_TEST_DATA_DIR "/" + timeline + " --store " +
               (dir / "progress.store").string() +
               " --set PlayerCurrentLives=2 --set PlayerMaxHealth=3 --set PlayerCurrentHealth=3");
}

int respawns(const nlohmann::json& dump) {
  return test::logged(dump, "Player Respawn");
}

}  // namespace

TEST(SandboxEndToEnd, WalkingIntoSpikesUntilGameOver) {
  int last = 0;
  nlohmann::json dump;
  for (int frames : {150, 300, 450, 900}) {
    SCOPED_TRACE(frames);
    dump = run_sandbox(frames);
    ASSERT_TRUE(dump.contains("store"));
    const int deaths = respawns(dump);
    EXPECT_GE(deaths, last);
    last = deaths;
    EXPECT_EQ(dump["store"]["PlayerCurrentLives"], 2 - deaths) << "one life per death";
    const nlohmann::json* panel = find_object(dump, "GameOver");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ((*panel)["active"], deaths == 3);
  }
  EXPECT_EQ(last, 3) << "two lives and the last one: three deaths";
  const nlohmann::json* player = find_object(dump, "player");
  ASSERT_NE(player, nullptr);
  EXPECT_EQ((*player)["active"], false);
  const nlohmann::json* manager = find_object(dump, "levelManager");
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ((*manager)["active"], false);
}

// Over the left wall there is no ground: the fall ends below the level like a pit, once, with
// no life lost, and the character stands at the start again.
TEST(SandboxEndToEnd, AFallOverTheWallEndsLikeAPit) {
  const nlohmann::json dump = run_sandbox(400, "sandbox_over_the_left_wall.timeline");
  EXPECT_EQ(respawns(dump), 1);
  EXPECT_EQ(dump["store"]["PlayerCurrentLives"], 2);
  const nlohmann::json* player = find_object(dump, "player");
  ASSERT_NE(player, nullptr);
  EXPECT_EQ((*player)["active"], true);
  EXPECT_GT((*player)["position"][1].get<double>(), 0);
}
