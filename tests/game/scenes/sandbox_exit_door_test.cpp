// The sandbox's door bay played headless by the real program: the character runs past both
// checkpoints to the exit door, presses the action button there, and the run ends in the
// door's next scene.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "support/temp_dir.h"

namespace {

TEST(SandboxExitDoor, WalkingToTheDoorAndPressingTheActionButtonEndsInItsScene) {
  test::TempDir dir;
  const auto dump_file = dir / "out.json";
  const std::string cmd = std::string(ORBIT_BINARY) +
                          " --headless --scene sandbox --set SandboxBay=3 --frames 360 --input " +
                          ORBIT_TEST_DATA_DIR "/sandbox_bay3_exit_door.timeline --dump " +
                          dump_file.string() + " 2>" + (dir / "err.txt").string();
  const int status = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << cmd;

  nlohmann::json dump;
  std::ifstream(dump_file) >> dump;
  EXPECT_EQ(dump["scene"], "Level_Screen_1-2");
  std::vector<std::string> lit;
  for (const auto& line : dump["log"])
    if (line.get<std::string>().starts_with("Activated Chekpoint ")) lit.push_back(line);
  EXPECT_EQ(lit, (std::vector<std::string>{"Activated Chekpoint (306.0, 0.8, 0.0)",
                                           "Activated Chekpoint (312.0, 0.8, 0.0)"}));
}

}  // namespace
