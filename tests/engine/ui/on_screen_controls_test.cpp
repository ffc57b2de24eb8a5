// When the on-screen controls show: the player's choice in the progress store, read afresh every
// frame, and on auto the device the player used last (a finger shows them, a key or a gamepad
// press hides them).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/input/input.h"
#include "engine/ui/on_screen_controls.h"
#include "support/test_world.h"

namespace {

constexpr const char* kChoice = "SettingsTouchControls";  // as assets/settings/input.json names it

TEST(OnScreenControls, ShowAsThePlayerChoseAndForTheDeviceInUse) {
  test::TestWorld t;
  t.load(R"({"objects": [{"name": "cam", "components": [{"class": "Camera"}]}]})");
  engine::Input& in = t->input();
  auto press = [&](engine::InputSource device) {
    in.set_button(device, "Jump", true);
    t.step();
    in.set_button(device, "Jump", false);
  };
  struct Step {
    const char* what;
    std::function<void()> act;
    bool shown;
  };
  const Step steps[] = {
      {"nothing used yet", [] {}, false},
      {"a finger on the screen", [&] { in.set_last_device(engine::InputSource::Touch); }, true},
      {"a key", [&] { press(engine::InputSource::Keyboard); }, false},
      {"a finger again", [&] { in.set_last_device(engine::InputSource::Touch); }, true},
      {"a gamepad button", [&] { press(engine::InputSource::Gamepad); }, false},
      {"chosen: always", [&] { t.store().set(kChoice, 1); }, true},
      {"always, and a key", [&] { press(engine::InputSource::Keyboard); }, true},
      {"chosen: never", [&] { t.store().set(kChoice, 2); }, false},
      {"never, and a finger", [&] { in.set_last_device(engine::InputSource::Touch); }, false},
      {"a number no choice has reads as auto", [&] { t.store().set(kChoice, 7); }, true},
      {"chosen: auto, and a key",
       [&] {
         t.store().set(kChoice, 0);
         press(engine::InputSource::Keyboard);
       },
       false},
  };
  const engine::TouchControls& touch = engine::on_screen_controls(t.world())->touch();
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.act();
    t.step();
    EXPECT_EQ(touch.visible(), s.shown);
  }
}

}  // namespace
