// The enemies' bay of the sandbox played headless by the real program: the character picks up
// three apples and throws them at the walker on its step until it dies.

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
  return static_cast<int>(std::count_if(objects.begin(), objects.end(),
                                        [&](const nlohmann::json& o) { return o["name"] == name; }));
}

int plays(const nlohmann::json& dump, const std::string& clip) {
  const auto& sounds = dump["sounds"];
  return static_cast<int>(std::count_if(sounds.begin(), sounds.end(),
                                        [&](const nlohmann::json& s) { return s["clip"] == clip; }));
}

TEST(SandboxEndToEnd, ApplesPickedUpAndThrownKillTheWalker) {
  test::TempDir dir;
  const auto dump_file = dir / "out.json";
  const std::string cmd = std::string(ORBIT_BINARY) +
                          " --headless --scene sandbox --set SandboxBay=1 --frames 200 --input " +
                          ORBIT_TEST_DATA_DIR "/sandbox_bay1_apples_at_walker.timeline --dump " +
                          dump_file.string() + " 2>" + (dir / "err.txt").string();
  const int status = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
      << cmd << "\n"
      << test::TempDir::read(dir / "err.txt");
  nlohmann::json dump;
  std::ifstream(dump_file) >> dump;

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
