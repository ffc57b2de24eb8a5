// The display settings file: the render driver a window draws with, and errors that name the
// file and the key.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <string>

#include "engine/app/display_settings.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/input/gamepad_source.h"
#include "support/temp_dir.h"

namespace {

// With no settings file the renderer is still "auto", so a data folder can do without one; a file
// that is there but bad is an error, as the next test shows.
TEST(DisplaySettings, TheShippedFileLeavesTheChoiceToTheGame) {
  EXPECT_EQ(engine::load_display_settings(std::string(ORBIT_ASSETS_DIR) + "/settings/display.json")
                .renderer,
            "auto");
  EXPECT_EQ(engine::load_display_settings("/nonexistent/display.json").renderer, "auto");
  EXPECT_EQ(engine::parse_display_settings(R"({"renderer": "software"})", "d.json").renderer,
            "software");
}

TEST(DisplaySettings, BadEntriesAreErrorsNamingTheFileAndTheKey) {
  struct Case {
    const char* json;
    const char* expected;
  };
  // The last case is JSON cut off in the middle, so there is no key to name and just the file name
  // is expected.
  for (const Case& c : {Case{R"([1])", "d.json: expected a JSON object"},
                        Case{R"({"renderer": 3})", "d.json: renderer: expected \"auto\""},
                        Case{R"({"renderer": ""})", "d.json: renderer: expected \"auto\""},
                        Case{R"({"vsync": true})", "d.json: vsync: unknown key"},
                        Case{R"({"renderer": )", "d.json"}}) {
    SCOPED_TRACE(c.json);
    try {
      engine::parse_display_settings(c.json, "d.json");
      // ADD_FAILURE lets the loop go on, so one bad case does not hide those after it.
      ADD_FAILURE() << "no error";
    } catch (const engine::DataError& e) {
      // The expected text is searched for inside the message, which may say more after it.
      EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
    }
  }
}

// Files a window reads as it opens: a named pipe in their place is refused at once, not waited
// on (the display settings stop the start, the controller mappings are skipped with a line).
TEST(DisplaySettings, ANamedPipeIsRefusedNotWaitedOn) {
  test::TempDir dir;
  ASSERT_EQ(::mkfifo((dir / "display.json").c_str(), 0644), 0);
  try {
    engine::load_display_settings(dir / "display.json");
    ADD_FAILURE() << "no error";
  } catch (const engine::DataError& e) {
    EXPECT_EQ(std::string(e.what()), (dir / "display.json").string() +
                                         ": cannot read the display settings: a named pipe, not "
                                         "a regular file");
  }

  ASSERT_EQ(::mkfifo((dir / "gamecontrollerdb.txt").c_str(), 0644), 0);
  engine::clear_log_lines();
  const bool echo = engine::set_log_to_stderr(false);
  engine::GamepadSource().add_mappings(dir / "gamecontrollerdb.txt");
  engine::set_log_to_stderr(echo);
  ASSERT_EQ(engine::log_lines().size(), 1u);
  EXPECT_EQ(engine::log_lines()[0], (dir / "gamecontrollerdb.txt").string() +
                                        ": cannot read the gamepad mappings: a named pipe, not a "
                                        "regular file");
}

}  // namespace
