// The display settings file: the render driver a window draws with, and errors that name the
// file and the key.
#include <gtest/gtest.h>

#include <string>

#include "engine/app/display_settings.h"
#include "engine/base/error.h"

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

}  // namespace
