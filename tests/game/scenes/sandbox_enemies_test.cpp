// The enemies' bay of the sandbox played headless by the real program: the character picks up
// three apples and throws them at the walker on its step until it dies.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/headless_run.h"

namespace {

using test::count_named;
using test::plays;

TEST(SandboxEndToEnd, ApplesPickedUpAndThrownKillTheWalker) {
  const test::HeadlessRun run = test::run_headless(
      "--scene sandbox --set SandboxBay=1 --frames 200 --input " ORBIT_TEST_DATA_DIR
      "/sandbox_bay1_apples_at_walker.timeline");
  ASSERT_TRUE(run.exited_ok) << run.report();
  nlohmann::json dump = run.dump();

  EXPECT_EQ(count_named(dump, "apples1"), 0) << "the pickup was taken";
  EXPECT_EQ(plays(dump, "apple"), 1);
  EXPECT_EQ(plays(dump, "shot"), 3) << "three throws";
  EXPECT_EQ(dump["counters"]["ammo"], 0) << "the apples are spent";
  EXPECT_EQ(count_named(dump, "walker"), 0) << "the walker is gone";
  EXPECT_EQ(plays(dump, "Dead"), 1);
  EXPECT_EQ(count_named(dump, "GemPick(Clone)"), 1) << "its loot lies where it died";
  EXPECT_EQ(count_named(dump, "Apple(Clone)"), 1);
  EXPECT_EQ(dump["counters"]["health"], 3) << "nothing touched the character";
}

}  // namespace
