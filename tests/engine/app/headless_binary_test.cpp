// The built program, run as a player or a script would: two headless runs of the same fixture
// scene with the same timeline write the same dump, byte for byte.

#include <sys/wait.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "support/temp_dir.h"

namespace {

using ::testing::StartsWith;

std::string quote(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// Runs the program on the fixture's data folder with these arguments; returns its exit status,
// stderr into err_file.
int run_binary(const std::string& args, const std::filesystem::path& err_file) {
  std::string cmd = quote(ORBIT_BINARY) + " --datadir " +
                    quote(ORBIT_TEST_DATA_DIR "/determinism") + " " + args + " >/dev/null 2>" +
                    quote(err_file.string());
  int status = std::system(cmd.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(HeadlessBinary, SameArgumentsWriteIdenticalDumps) {
  test::TempDir dir;
  auto timeline = dir.write("walk.timeline", R"(# walk right, jump twice, walk back
1 Horizontal 1
10 Jump down
10 Jump up
40 Horizontal -0.75
41 Fire3 down
60 Fire3 up
90 Horizontal 0
)");
  std::string common = "--headless --scene fixture_determinism --frames 120 --seed 7 --input " +
                       quote(timeline.string()) + " --set PlayerCurrentLives=3";
  ASSERT_EQ(run_binary(common + " --dump " + quote((dir / "a.json").string()), dir / "a.err"), 0)
      << test::TempDir::read(dir / "a.err");
  ASSERT_EQ(run_binary(common + " --dump " + quote((dir / "b.json").string()), dir / "b.err"), 0)
      << test::TempDir::read(dir / "b.err");

  std::string a = test::TempDir::read(dir / "a.json");
  EXPECT_EQ(a, test::TempDir::read(dir / "b.json"));
  nlohmann::json d = nlohmann::json::parse(a);
  EXPECT_EQ(d["frame"], 120);
  EXPECT_EQ(d["scene"], "fixture_determinism");
  EXPECT_EQ(d["store"]["PlayerCurrentLives"], 3);
  EXPECT_FALSE(d["objects"].empty());
  for (const char* part : {"counters", "log", "objects", "store"}) EXPECT_TRUE(d.contains(part));
}

TEST(HeadlessBinary, ErrorsExitNonZeroWithAMessage) {
  test::TempDir dir;
  EXPECT_EQ(run_binary("--headless --scene fixture_determinism --frames many", dir / "e"), 2);
  EXPECT_THAT(test::TempDir::read(dir / "e"), StartsWith("orbit-hop: --frames"));
  EXPECT_EQ(run_binary("--headless --scene no_such_scene", dir / "e"), 1);
  EXPECT_THAT(test::TempDir::read(dir / "e"), StartsWith("orbit-hop: "));
  EXPECT_EQ(run_binary("--version", dir / "e"), 0);
}

}  // namespace
