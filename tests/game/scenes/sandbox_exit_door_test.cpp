// The sandbox's door bay played headless by the real program: the character runs past both
// checkpoints to the exit door, presses the action button there, and the run ends in the
// door's next scene.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/headless_run.h"

namespace {

TEST(SandboxExitDoor, WalkingToTheDoorAndPressingTheActionButtonEndsInItsScene) {
  const test::HeadlessRun run = test::run_headless(
      "--scene sandbox --set SandboxBay=3 --frames 360 --input " ORBIT_TEST_DATA_DIR
      "/sandbox_bay3_exit_door.timeline");
  ASSERT_TRUE(run.exited_ok) << run.report();

  nlohmann::json dump = run.dump();
  EXPECT_EQ(dump["scene"], "Level_Screen_1-2");
  std::vector<std::string> lit;
  for (const auto& line : dump["log"])
    if (line.get<std::string>().starts_with("Activated Chekpoint ")) lit.push_back(line);
  EXPECT_EQ(lit, (std::vector<std::string>{"Activated Chekpoint (306.0, 0.8, 0.0)",
                                           "Activated Chekpoint (312.0, 0.8, 0.0)"}));
}

}  // namespace
