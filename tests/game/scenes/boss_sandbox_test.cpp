// The boss gallery played headless by the real program: in the first arena the character takes
// the apples, turns to the slime king and throws until the king and both its halves fall; the
// arena's wall then opens and takes the apples left.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "support/temp_dir.h"

namespace {

int count_named(const nlohmann::json& dump, const std::string& name) {
  const auto& objects = dump["objects"];
  return static_cast<int>(std::count_if(
      objects.begin(), objects.end(), [&](const nlohmann::json& o) { return o["name"] == name; }));
}

int plays(const nlohmann::json& dump, const std::string& clip) {
  const auto& sounds = dump["sounds"];
  return static_cast<int>(std::count_if(
      sounds.begin(), sounds.end(), [&](const nlohmann::json& s) { return s["clip"] == clip; }));
}

nlohmann::json run(int frames) {
  test::TempDir dir;
  const auto dump_file = dir / "out.json";
  const std::string cmd = std::string(ORBIT_BINARY) + " --headless --scene boss_sandbox --frames " +
                          std::to_string(frames) +
                          " --input " ORBIT_TEST_DATA_DIR
                          "/boss_sandbox_first_fight.timeline --dump " +
                          dump_file.string() + " 2>" + (dir / "err.txt").string();
  const int status = std::system(cmd.c_str());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
      << cmd << "\n"
      << test::TempDir::read(dir / "err.txt");
  nlohmann::json dump;
  std::ifstream(dump_file) >> dump;
  return dump;
}

TEST(BossSandboxEndToEnd, ApplesBringTheFirstBossDownAndTheWallOpens) {
  const nlohmann::json during = run(300);
  EXPECT_EQ(count_named(during, "BossGate(Clone)"), 1) << "the fight is on";
  EXPECT_GT(during["counters"]["ammo"], 0);

  const nlohmann::json after = run(1200);
  EXPECT_EQ(count_named(after, "BossSlime(Clone)"), 0) << "the king and its halves";
  EXPECT_EQ(plays(after, "Dead"), 3);
  EXPECT_EQ(count_named(after, "BossGate(Clone)"), 0) << "the wall is gone";
  EXPECT_EQ(after["counters"]["ammo"], 0);
  EXPECT_GT(3 * plays(after, "apple"), plays(after, "shot"))
      << "apples were left when the wall took them";
  EXPECT_EQ(count_named(after, "BossSpider(Clone)"), 0) << "the other arenas wait";
}

}  // namespace
