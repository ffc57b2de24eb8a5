// A prompt that names the controls of the device in use, as the title's "Press Start" does: it
// follows the device as the player switches, and a text naming no input stops the load.

#include <gtest/gtest.h>

#include <string>

#include "engine/base/error.h"
#include "engine/input/input.h"
#include "engine/ui/label.h"
#include "support/game_world.h"

namespace {

// Both texts are pasted into the JSON unescaped, so a quote or backslash in either would change or
// break the scene. The label sits on the object "prompt", the name the tests look it up by.
std::string prompt_scene(const std::string& message, const std::string& touch) {
  return R"({"objects": [{"name": "prompt", "components": [{"class": "Label"},
      {"class": "DevicePrompt", "message": ")" +
         message + R"(", "touchMessage": ")" + touch + R"("}]}]})";
}

TEST(DevicePrompt, SaysWhatToPressOnTheDeviceInUse) {
  using engine::InputSource;
  struct Case {
    const char* touch_message;
    InputSource device;
    const char* shown;
  };
  const Case cases[] = {
      {"Tap the screen", InputSource::Keyboard, "Press Enter"},
      {"Tap the screen", InputSource::Gamepad, "Press Start"},
      {"Tap the screen", InputSource::Touch, "Tap the screen"},
      {"", InputSource::Touch, "Press the screen"},  // no touch text: the message, for touch
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    test::GameWorld t;
    // Set before the load, so a single step is enough for the label to show this device's text.
    t->input().set_last_device(c.device);
    t.load(prompt_scene("Press {Start}", c.touch_message));
    t.step();
    EXPECT_EQ(t.component<engine::Label>("prompt").text(), c.shown);
  }

  // One world stays loaded from here on, so the text has to change in a running scene; with no
  // device set yet, the keyboard's wording is expected.
  test::GameWorld t;
  t.load(prompt_scene("Press {Start}", "Tap the screen"));
  t.step();
  EXPECT_EQ(t.component<engine::Label>("prompt").text(), "Press Enter");
  t->input().set_last_device(InputSource::Touch);
  t.step();
  EXPECT_EQ(t.component<engine::Label>("prompt").text(), "Tap the screen");
  // A gamepad button alone must switch the device, with no call to set_last_device, and bring back
  // the message in place of the touch text.
  t->input().set_button(InputSource::Gamepad, "Start", true);
  t.step();
  EXPECT_EQ(t.component<engine::Label>("prompt").text(), "Press Start");
}

TEST(DevicePrompt, ATextNamingNoInputStopsTheLoadNamingTheField) {
  for (const auto& [message, touch, field] : {std::tuple{"Press {Strat}", "", "message"},
                                              {"Press {Start}", "Tap {Jmp}", "touchMessage"}}) {
    SCOPED_TRACE(field);
    test::GameWorld t;
    try {
      t.load(prompt_scene(message, touch));
      ADD_FAILURE() << "loaded";
    } catch (const engine::DataError& e) {
      // The search is case-sensitive: "touchMessage" does not contain "message", so neither case
      // passes by naming only the other field.
      EXPECT_NE(std::string(e.what()).find(field), std::string::npos) << e.what();
    }
  }
}

}  // namespace
