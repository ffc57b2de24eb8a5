// The command line: what a good line gives, and a clear error for every bad one.

#include "engine/app/command_line.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using engine::CommandLine;
using engine::parse_command_line;
using ::testing::HasSubstr;

// Checks that parse_command_line turns a list of arguments, without the program's name, into an
// action and its run options, or throws UsageError. Good lines are compared field by field. Bad
// lines are rows of BadArgs that all go through one parameterised test, so a new refusal needs
// only a new row. This first test puts many headless options on one line, in both the "--frames
// 120" and the "--fps=30" form, to show that they work together.
TEST(CommandLine, HeadlessRun) {
  CommandLine cl = parse_command_line({"--headless",
                                       "--scene",
                                       "main",
                                       "--frames",
                                       "120",
                                       "--fps=30",
                                       "--input",
                                       "in.timeline",
                                       "--seed",
                                       "42",
                                       "--set",
                                       "PlayerCurrentLives=3",
                                       "--set=Key=With=-7",
                                       "--dump",
                                       "out.json",
                                       "--audio-out",
                                       "mix.wav",
                                       "--screenshot",
                                       "a.png",
                                       "--at",
                                       "120",
                                       "--store",
                                       "s.store",
                                       "--reset-store"});
  const engine::RunOptions& o = cl.options;
  EXPECT_EQ(cl.action, CommandLine::Action::Run);
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.scene, "main");
  EXPECT_EQ(o.frames, 120);
  EXPECT_EQ(o.fps, 30);
  EXPECT_EQ(o.input, "in.timeline");
  EXPECT_EQ(o.seed, 42u);
  // In order, and a key may hold '=' (the value is after the last one).
  using Set = std::pair<std::string, int32_t>;
  // "--set=Key=With=-7" is split at two places: the first '=' ends the option's name, the last one
  // separates the key "Key=With" from the value -7.
  EXPECT_EQ(o.store_sets, (std::vector<Set>{{"PlayerCurrentLives", 3}, {"Key=With", -7}}));
  EXPECT_EQ(o.dump, "out.json");
  EXPECT_EQ(o.audio_out, "mix.wav");
  // Equal to the frame count, so the last frame itself can be captured; the table below has frame
  // 6 of 5 refused.
  EXPECT_EQ(o.screenshot_frame, 120);
  EXPECT_TRUE(o.reset_store);
}

// Without --headless no scene has to be named, while the same omission in a headless run is an
// error.
TEST(CommandLine, WindowDefaults) {
  CommandLine cl =
      parse_command_line({"--geometry", "800x480", "--disable-music", "--renderer", "software"});
  EXPECT_FALSE(cl.options.headless);
  EXPECT_TRUE(cl.options.scene.empty());  // the first scene of the list
  EXPECT_EQ(cl.options.renderer, "software");
  // Leaving the option out gives an empty renderer, but passing an empty name is refused, as a row
  // below shows.
  EXPECT_TRUE(parse_command_line({}).options.renderer.empty());  // the settings' choice
  EXPECT_EQ(cl.options.width, 800);
  EXPECT_EQ(cl.options.height, 480);
  // --disable-music must turn off the music alone and leave the other sound on.
  EXPECT_TRUE(cl.options.sound);
  EXPECT_FALSE(cl.options.music);
}

// Each line also holds something that is an error by itself, once before the winning option and
// once after it. Neither may throw, so the position of --help or --version must not matter.
TEST(CommandLine, HelpAndVersionWinOverEverythingElse) {
  EXPECT_EQ(parse_command_line({"--bogus", "--help"}).action, CommandLine::Action::Help);
  EXPECT_EQ(parse_command_line({"--version", "--frames", "x"}).action,
            CommandLine::Action::Version);
}

// One refused line and a part of the message it must produce.
struct BadArgs {
  std::vector<std::string> args;
  const char* message;
};

// Empty because it only supplies GetParam; both tables below instantiate this one suite.
class CommandLineError : public ::testing::TestWithParam<BadArgs> {};

TEST_P(CommandLineError, IsRejectedWithAClearMessage) {
  const BadArgs& c = GetParam();
  try {
    parse_command_line(c.args);
    // Reached only when nothing was thrown. An exception of another type is not caught here, and
    // googletest reports it as a failure.
    FAIL() << "accepted";
  } catch (const engine::UsageError& e) {
    // Only a part is compared, so a row such as "--frames" checks that the message names the
    // option and leaves its wording free.
    EXPECT_THAT(e.what(), HasSubstr(c.message));
  }
}

// Many rows carry "--headless --scene a" so that the missing scene cannot be the error reported
// instead of the one under test. Keep a new row valid apart from its one mistake. Googletest
// numbers the cases by position, so a row inserted in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(
    Flags, CommandLineError,
    ::testing::Values(BadArgs{{"--bogus"}, "unknown option --bogus"},
                      BadArgs{{"stray"}, "unexpected argument \"stray\""},
                      BadArgs{{"--headless"}, "--headless needs --scene NAME"},
                      BadArgs{{"--headless", "--scene"}, "--scene needs a value"},
                      BadArgs{{"--headless", "--scene", ""}, "--scene needs a scene name"},
                      BadArgs{{"--headless", "--scene", "a", "--frames", "-1"}, "--frames"},
                      BadArgs{{"--headless", "--scene", "a", "--frames", "ten"}, "\"ten\""},
                      BadArgs{{"--headless", "--scene", "a", "--fps", "0"}, "--fps"},
                      BadArgs{{"--headless", "--scene", "a", "--fps", "inf"}, "--fps"},
                      BadArgs{{"--headless", "--scene", "a", "--seed", "-1"}, "--seed"},
                      BadArgs{{"--headless", "--scene", "a", "--dump", ""}, "non-empty path"},
                      BadArgs{{"--headless", "--scene", "a", "--screenshot", "x.png"},
                              "--screenshot FILE and --at FRAME go together"},
                      BadArgs{{"--headless", "--scene", "a", "--whole-level"},
                              "--whole-level needs --screenshot"},
                      BadArgs{{"--headless", "--scene", "a", "--frames", "5", "--screenshot",
                               "x.png", "--at", "6"},
                              "after the last frame"},
                      BadArgs{{"--headless", "--scene", "a", "--reset-store"},
                              "--reset-store in a headless run needs --store"},
                      BadArgs{{"--headless", "--scene", "a", "--record", "r"}, "--record"},
                      BadArgs{{"--frames", "10"}, "--frames works only with --headless"},
                      BadArgs{{"--dump", "d.json"}, "--dump works only with --headless"},
                      BadArgs{{"--audio-out", "a.wav"}, "--audio-out works only with --headless"},
                      BadArgs{{"--headless=yes", "--scene", "a"}, "--headless takes no value"},
                      BadArgs{{"--geometry", "800"}, "--geometry"},
                      BadArgs{{"--renderer", ""}, "--renderer needs a driver name"}));

// The two large values lie one step outside the 32-bit range on either side. The last three rows
// guard against lenient number parsing: "1.5" must not be read as 1, "0x10" as 0 or 16, nor may a
// leading space be skipped.
INSTANTIATE_TEST_SUITE_P(
    StoreValues, CommandLineError,
    ::testing::Values(BadArgs{{"--set", "Score"}, "expected KEY=VALUE"},
                      BadArgs{{"--set", "=5"}, "expected KEY=VALUE"},
                      BadArgs{{"--set", "Score="}, "must be a 32-bit integer"},
                      BadArgs{{"--set", "Score=2147483648"}, "must be a 32-bit integer"},
                      BadArgs{{"--set", "Score=-2147483649"}, "must be a 32-bit integer"},
                      BadArgs{{"--set", "Score=1.5"}, "found \"1.5\""},
                      BadArgs{{"--set", "Score=0x10"}, "must be a 32-bit integer"},
                      BadArgs{{"--set", "Score= 1"}, "must be a 32-bit integer"}));

// The counterpart of the refused values above: the largest and smallest 32-bit integers must pass
// unchanged. The smallest is the delicate one, since its digits without the sign, 2147483648, do
// not fit an int32_t. "+0" shows that a leading plus is accepted, which std::from_chars alone
// would refuse.
TEST(CommandLine, StoreValuesAtTheEdgesOf32Bits) {
  CommandLine cl =
      parse_command_line({"--set", "a=2147483647", "--set", "b=-2147483648", "--set", "c=+0"});
  using Set = std::pair<std::string, int32_t>;
  EXPECT_EQ(cl.options.store_sets,
            (std::vector<Set>{{"a", INT32_MAX}, {"b", INT32_MIN}, {"c", 0}}));
}

}  // namespace
