// The boss gallery played headless by the real program: in the first arena the character takes
// the apples, turns to the slime king and throws until the king and both its halves fall; the
// arena's wall then opens and takes the apples left.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "support/headless_run.h"

namespace {

using test::count_named;
using test::plays;

nlohmann::json run(int frames) {
  return test::headless_dump("--scene boss_sandbox --frames " + std::to_string(frames) +
                             " --input " ORBIT_TEST_DATA_DIR "/boss_sandbox_first_fight.timeline");
}

TEST(BossSandboxEndToEnd, ApplesBringTheFirstBossDownAndTheWallOpens) {
  const nlohmann::json during = run(300);
  EXPECT_EQ(count_named(during, "BossGate(Clone)"), 1) << "the fight is on";
  EXPECT_GT(during["counters"]["ammo"], 0);

  const nlohmann::json after = run(1200);
  EXPECT_EQ(count_named(after, "boss(Clone)"), 0) << "the king and its halves";
  EXPECT_EQ(plays(after, "Dead"), 3);
  EXPECT_EQ(count_named(after, "BossGate(Clone)"), 0) << "the wall is gone";
  EXPECT_EQ(after["counters"]["ammo"], 0);
  EXPECT_GT(3 * plays(after, "apple"), plays(after, "shot"))
      << "apples were left when the wall took them";
  EXPECT_EQ(count_named(after, "BossSpider(Clone)"), 0) << "the other arenas wait";
}

}  // namespace
