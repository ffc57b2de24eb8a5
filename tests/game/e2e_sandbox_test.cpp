// The sandbox played headless by the real program: two seconds of running right with a jump
// near the end carry the character about 10 units and up into the air.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "support/temp_dir.h"

namespace {

const nlohmann::json* find_object(const nlohmann::json& dump, const std::string& name) {
  for (const auto& o : dump["objects"])
    if (o["name"] == name) return &o;
  return nullptr;
}

const nlohmann::json* find_script(const nlohmann::json& object, const std::string& cls) {
  for (const auto& s : object["scripts"])
    if (s["class"] == cls) return &s;
  return nullptr;
}

TEST(SandboxEndToEnd, RunningTwoSecondsAndJumpingMovesAboutTenUnitsUpIntoTheAir) {
  test::TempDir dir;
  const auto dump_file = dir / "out.json";
  const std::string cmd = std::string(ORBIT_BINARY) +
                          " --headless --scene sandbox --frames 125 --input " +
                          ORBIT_TEST_DATA_DIR "/sandbox_run_jump.timeline --dump " +
                          dump_file.string() + " 2>" + (dir / "err.txt").string();
  const int status = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << cmd;

  nlohmann::json dump;
  std::ifstream(dump_file) >> dump;
  const nlohmann::json* player = find_object(dump, "player");
  ASSERT_NE(player, nullptr);
  const float x = (*player)["position"][0], y = (*player)["position"][1];
  EXPECT_NEAR(x, 10, 0.5);  // from 0, at 5 units per second
  EXPECT_GT(y, 2.0f);       // standing height is 0.76
  const nlohmann::json* move = find_script(*player, "player_move");
  ASSERT_NE(move, nullptr);
  EXPECT_EQ((*move)["fields"]["grounded"], false);

  bool jumped = false;
  for (const auto& s : dump["sounds"]) jumped |= s["clip"] == "Jump";
  EXPECT_TRUE(jumped);
}

}  // namespace
