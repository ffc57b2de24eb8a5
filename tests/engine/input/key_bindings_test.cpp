// The input settings file: bindings, on-screen control settings, and errors that name the entry.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/base/error.h"
#include "engine/input/key_bindings.h"
#include "engine/input/keyboard_source.h"

namespace {

// Matches the three parts exactly. The value carries the way of an axis, -1 for Left and 1 for D,
// while a button is bound with 1. Comparing floats with == is fine for these whole numbers.
bool bound(const engine::InputSettings& s, const std::string& key, const std::string& input,
           float value) {
  return std::any_of(s.keys.begin(), s.keys.end(), [&](const engine::KeyBinding& b) {
    return b.key == key && b.input == input && b.value == value;
  });
}

// Reads the real file from the assets, so an edit there that drops one of these keys fails here.
TEST(KeyBindings, TheShippedFileGivesArrowsWasdAndTheButtons) {
  engine::InputSettings s =
      engine::load_input_settings(std::string(ORBIT_ASSETS_DIR) + "/settings/input.json");
  EXPECT_TRUE(bound(s, "Left", "Horizontal", -1));
  EXPECT_TRUE(bound(s, "D", "Horizontal", 1));
  EXPECT_TRUE(bound(s, "W", "Vertical", 1));
  EXPECT_TRUE(bound(s, "Space", "Jump", 1));
  EXPECT_TRUE(bound(s, "X", "Fire2", 1));
  EXPECT_TRUE(bound(s, "Z", "Fire3", 1));
  EXPECT_TRUE(bound(s, "Return", "Start", 1));
  EXPECT_TRUE(bound(s, "Escape", "Cancel", 1));
  EXPECT_NO_THROW(engine::KeyboardSource{s});  // every name is a real key
}

// The keyboard block replaces the default bindings as a whole, while touchControls is filled field
// by field.
TEST(KeyBindings, AGivenBlockReplacesTheDefaultsAndOthersKeepThem) {
  engine::InputSettings s = engine::parse_input_settings(
      R"({"keyboard": {"Jump": ["K"], "Horizontal": {"positive": ["L"]}},
          "touchControls": {"scale": 1.5}})",
      "input.json");
  EXPECT_TRUE(bound(s, "K", "Jump", 1));
  EXPECT_TRUE(bound(s, "L", "Horizontal", 1));
  EXPECT_FALSE(bound(s, "Space", "Jump", 1));
  // Only K and L are left: the defaults for the inputs not named are gone too, and Horizontal has
  // no negative key.
  EXPECT_EQ(s.keys.size(), 2u);
  EXPECT_FLOAT_EQ(s.touch.scale, 1.5f);
  // The block gave only a scale, so the opacity keeps its default.
  EXPECT_FLOAT_EQ(s.touch.opacity, 0.5f);
  EXPECT_TRUE(s.pause_in_background);
}

TEST(KeyBindings, BadEntriesAreErrorsNamingTheFileAndTheEntry) {
  struct Case {
    // A part of the message is enough, chosen to hold the path of the faulty entry. List positions
    // count from 0, so the 3 in ["Space", 3] is Jump[1].
    const char* json;
    const char* expected;
  };
  const Case cases[] = {
      {R"({"keyboard": )", "input.json: malformed JSON"},
      {R"({"keys": {}})", "input.json: keys: unknown key"},
      {R"({"keyboard": {"Jmup": ["Space"]}})", "keyboard.Jmup: unknown input name \"Jmup\""},
      {R"({"keyboard": {"Horizontal": ["Left"]}})", "keyboard.Horizontal: an axis takes"},
      {R"({"keyboard": {"Vertical": {"up": ["W"]}}})", "keyboard.Vertical.up: expected"},
      {R"({"keyboard": {"Jump": "Space"}})", "keyboard.Jump: expected a list of key names"},
      {R"({"keyboard": {"Jump": ["Space", 3]}})", "keyboard.Jump[1]: expected a key name"},
      {R"({"touchControls": {"scale": 9}})", "touchControls.scale: expected a number from"},
      {R"({"touchControls": {"visible": "yes"}})", "touchControls.visible: expected true or false"},
      {R"({"touchControls": {"size": 1}})", "touchControls.size: unknown key"},
      {R"({"touchControls": {"choiceKey": 0}})", "touchControls.choiceKey: expected a progress"},
      {R"({"pauseInBackground": 1})", "pauseInBackground: expected true or false"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    try {
      // The result is not needed: the call has to throw. Any exception other than a DataError is
      // not caught below and fails the test as well.
      engine::parse_input_settings(c.json, "input.json");
      ADD_FAILURE() << "no error";
    } catch (const engine::DataError& e) {
      EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
    }
  }
}

// Found when the file is read, which every run does, window or not.
TEST(KeyBindings, AnUnknownKeyNameIsAnErrorNamingTheEntry) {
  try {
    engine::parse_input_settings(R"({"keyboard": {"Jump": ["Space", "Spcae"]}})", "input.json");
    ADD_FAILURE() << "no error";
  } catch (const engine::DataError& e) {
    // Compares the whole message, so file, entry and key name must appear in just this form. The
    // misspelt key is the second in its list, hence [1].
    EXPECT_STREQ(e.what(), "input.json: keyboard.Jump[1]: unknown key name \"Spcae\"");
  }
}

}  // namespace
