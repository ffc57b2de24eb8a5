// The sandbox's hazards bay played headless by the real program: the character waits for the
// shuttle at the edge of a gap it cannot jump (14 units; a jump and the air jump reach about
// 11), rides it across and walks off on the far side, picks up apples, breaks the crate there
// with one and jumps for the coin it leaves.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "support/headless_run.h"

namespace {

using test::find_object;

nlohmann::json run_bay(const std::string& timeline, int frames) {
  return test::headless_dump("--scene sandbox --set SandboxBay=4 --frames " +
                             std::to_string(frames) + " --input " ORBIT_TEST_DATA_DIR "/" +
                             timeline);
}

TEST(SandboxEndToEnd, RidingTheShuttleAcrossTheGapAndBreakingTheCrateForItsCoin) {
  const nlohmann::json dump = run_bay("sandbox_ride_shuttle.timeline", 1300);
  const nlohmann::json* player = find_object(dump, "player");
  ASSERT_NE(player, nullptr);
  const float x = (*player)["position"][0], y = (*player)["position"][1];
  EXPECT_GT(x, 420) << "on the far side of the gap (406 to 420)";
  EXPECT_NEAR(y, 0.76, 0.05) << "standing on the ground there";
  for (const auto& line : dump["log"]) EXPECT_NE(line, "Player Respawn") << "never fell";
  EXPECT_EQ((*player)["layer"], 15) << "the shuttle moved its rider to layer 15";
  EXPECT_EQ(find_object(dump, "crate"), nullptr) << "broken";
  EXPECT_EQ(find_object(dump, "coin(Clone)"), nullptr) << "its coin taken";
  EXPECT_EQ(dump["counters"]["score"], 1);
  EXPECT_EQ(dump["counters"]["ammo"], 3 - 1);
}

}  // namespace
