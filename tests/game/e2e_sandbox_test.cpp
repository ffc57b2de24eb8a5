// The sandbox played headless by the real program: two seconds of running right with a jump
// near the end carry the character about 10 units and up into the air.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/headless_run.h"

namespace {

TEST(SandboxEndToEnd, RunningTwoSecondsAndJumpingMovesAboutTenUnitsUpIntoTheAir) {
  const test::HeadlessRun run = test::run_headless(
      "--scene sandbox --frames 125 --input " ORBIT_TEST_DATA_DIR "/sandbox_run_jump.timeline");
  ASSERT_TRUE(run.exited_ok) << run.report();

  nlohmann::json dump = run.dump();
  const nlohmann::json* player = test::find_object(dump, "player");
  ASSERT_NE(player, nullptr);
  const float x = (*player)["position"][0], y = (*player)["position"][1];
  EXPECT_NEAR(x, 10, 0.5);  // from 0, at 5 units per second
  EXPECT_GT(y, 2.0f);       // standing height is 0.76
  const nlohmann::json* move = test::find_script(*player, "player_move");
  ASSERT_NE(move, nullptr);
  EXPECT_EQ((*move)["fields"]["grounded"], false);

  EXPECT_GT(test::plays(dump, "Jump"), 0);
}

}  // namespace
