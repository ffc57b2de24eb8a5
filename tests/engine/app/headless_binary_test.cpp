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

// A window session on SDL's dummy video driver, ended after a second as Ctrl+C ends it (its
// progress in the test's folder, never the player's): the recording is kept, or, when it
// cannot be written (a full disk), the session fails saying so.
TEST(WindowBinary, ARecordingThatCannotBeWrittenFailsTheSession) {
  test::TempDir dir;
  auto session = [&](const std::string& record) {
    const std::string cmd =
        "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout --preserve-status "
        "-s INT 1 " +
        quote(ORBIT_BINARY) + " --datadir " + quote(ORBIT_TEST_DATA_DIR "/determinism") +
        " --scene fixture_determinism --userdir " + quote(dir.path().string()) + " --record " +
        quote(record) + " >/dev/null 2>" + quote((dir / "err").string());
    const int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  };
  EXPECT_EQ(session((dir / "kept.timeline").string()), 0) << test::TempDir::read(dir / "err");
  EXPECT_TRUE(std::filesystem::exists(dir / "kept.timeline"));
  EXPECT_EQ(session("/dev/full"), 1);
  EXPECT_THAT(
      test::TempDir::read(dir / "err"),
      ::testing::HasSubstr(
          "orbit-hop: /dev/full: cannot write the recorded input: No space left on device\n"));
}

}  // namespace
