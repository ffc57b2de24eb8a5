// Texts say what to press on the device the player used last: the keys the settings bind, the
// gamepad's buttons, the signs on the on-screen buttons.

#include "engine/input/input_labels.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/input/input.h"
#include "engine/input/key_bindings.h"

namespace {

using engine::InputSource;

// The token is written without its braces. A + or - at its end picks one way of an axis, and an
// empty label means the token is not known.
struct Case {
  const char* token;
  InputSource device;
  const char* label;
};

class InputLabel : public testing::TestWithParam<Case> {};

// Uses the default settings, so the keyboard labels below are the default keys; changing those
// defaults changes the labels expected here.
TEST_P(InputLabel, NamesTheControlOfTheDevice) {
  const Case& c = GetParam();
  EXPECT_EQ(engine::input_label(c.token, c.device, engine::default_input_settings()), c.label)
      << c.token;
}

// The cases are named by index because test names may hold only letters, digits and underscores,
// which rules out tokens like Vertical- and labels like the arrows.
INSTANTIATE_TEST_SUITE_P(
    Tokens, InputLabel,
    testing::Values(
        Case{"Jump", InputSource::Keyboard, "Space"}, Case{"Jump", InputSource::Gamepad, "A"},
        Case{"Jump", InputSource::Touch, "▲"}, Case{"Fire2", InputSource::Keyboard, "X"},
        Case{"Fire2", InputSource::Gamepad, "B"}, Case{"Fire2", InputSource::Touch, "◉"},
        Case{"Fire3", InputSource::Keyboard, "Z"}, Case{"Fire3", InputSource::Gamepad, "X"},
        Case{"Start", InputSource::Keyboard, "Enter"}, Case{"Cancel", InputSource::Keyboard, "Esc"},
        Case{"Vertical-", InputSource::Keyboard, "↓"},
        Case{"Vertical-", InputSource::Gamepad, "the stick down"},
        Case{"Vertical-", InputSource::Touch, "the joystick down"},
        Case{"Horizontal", InputSource::Keyboard, "← →"},
        Case{"Horizontal+", InputSource::Gamepad, "the stick right"},
        // the timeline is no device of its own: read as the keyboard
        Case{"Jump", InputSource::Timeline, "Space"},
        Case{"Jump-", InputSource::Keyboard, ""},  // a button has no ways
        Case{"Jupm", InputSource::Keyboard, ""}),
    [](const testing::TestParamInfo<Case>& i) { return "Case" + std::to_string(i.index); });

TEST(InputLabels, AChangedKeyBindingShows) {
  engine::InputSettings settings = engine::default_input_settings();
  // Changes whatever is bound to Jump, so the result does not hang on which of its keys the label
  // would pick.
  for (engine::KeyBinding& k : settings.keys)
    if (k.input == "Jump") k.key = "W";
  EXPECT_EQ(engine::input_label("Jump", InputSource::Keyboard, settings), "W");
}

TEST(InputLabels, ATextReadsWithTheLastDeviceAndKeepsOtherBraces) {
  engine::Input input;
  input.set_settings(engine::default_input_settings());
  // Holds a token twice, braces around words that are no token, and a known name whose brace is
  // never closed. Only the first kind may be replaced.
  const std::string text = "Press {Jump}, then {Jump} again {in the air} {Fire2";
  EXPECT_EQ(engine::with_input_labels(text, input),
            "Press Space, then Space again {in the air} {Fire2");
  // The button pressed is not one the text names: it is the device that changes the labels. Jump
  // becomes A although Fire3 went down.
  input.set_button(InputSource::Gamepad, "Fire3", true);
  EXPECT_EQ(engine::with_input_labels(text, input), "Press A, then A again {in the air} {Fire2");
  EXPECT_EQ(engine::with_input_labels("", input), "");
}

TEST(InputLabels, TheFirstUnknownTokenIsFound) {
  // Both Jupm and Fire9 are unknown; the first is returned, with its braces, so that an error can
  // quote it as written.
  EXPECT_EQ(engine::unknown_input_token("Press {Jump} or {Jupm} or {Fire9}"), "{Jupm}");
  EXPECT_EQ(engine::unknown_input_token("Hold {Vertical-}, then {Horizontal+}"), "");
  // Start is a known button, but a button has no ways, so the + makes the token unknown.
  EXPECT_EQ(engine::unknown_input_token("{Start+}"), "{Start+}");
  // A brace that never closes starts no token, so there is nothing to report.
  EXPECT_EQ(engine::unknown_input_token("no tokens, an open { brace"), "");
}

// The last device is the one a button went down or an axis was pushed on; letting go, the
// timeline and interface buttons leave it.
TEST(InputLastDevice, FollowsTheDeviceThePlayerPressedOn) {
  engine::Input input;
  // Before any input the keyboard is assumed, so texts have labels from the start.
  EXPECT_EQ(input.last_device(), InputSource::Keyboard);
  input.set_axis(InputSource::Touch, "Horizontal", 0.8f);
  EXPECT_EQ(input.last_device(), InputSource::Touch);
  input.set_button(InputSource::Gamepad, "Jump", true);
  EXPECT_EQ(input.last_device(), InputSource::Gamepad);
  input.set_axis(InputSource::Touch, "Horizontal", 0);  // letting go
  input.set_button(InputSource::Timeline, "Jump", true);
  input.set_button(InputSource::Interface, "Start", true);
  // The release and the two presses since the gamepad's have left it in place.
  EXPECT_EQ(input.last_device(), InputSource::Gamepad);
  input.set_button(InputSource::Keyboard, "Fire2", true);
  EXPECT_EQ(input.last_device(), InputSource::Keyboard);
  input.set_last_device(InputSource::Touch);
  EXPECT_EQ(input.last_device(), InputSource::Touch);
  // The timeline is turned away here too, so the last device stays one that a player can hold.
  input.set_last_device(InputSource::Timeline);
  EXPECT_EQ(input.last_device(), InputSource::Touch);
}

}  // namespace
