#pragma once
// The input settings file, assets/settings/input.json: which keys feed which named axis or
// button, and how the on-screen controls look.
//
//   {
//     "keyboard": {
//       "Horizontal": {"negative": ["Left", "A"], "positive": ["Right", "D"]},
//       "Jump": ["Space"]
//     },
//     "touchControls": {"visible": true, "scale": 1, "opacity": 0.5, "deadZone": 0.15,
//                       "choiceKey": "SettingsTouchControls"},
//     "pauseInBackground": true
//   }
//
// Key names are the keyboard's own names ("Left", "A", "Space", "Return", "Escape"). A given
// "keyboard" block replaces the default bindings as a whole; other blocks keep the defaults for
// keys they leave out.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/touch_controls.h"

namespace engine {

struct KeyBinding {
  std::string key;    // key name
  std::string input;  // axis or button name
  float value = 1;    // axes: -1 or 1; buttons: 1
  std::string where;  // position in the file, for messages
};

struct InputSettings {
  std::vector<KeyBinding> keys;
  TouchSettings touch;
  // Game time and sound stop while the window is in the background.
  bool pause_in_background = true;
  std::string file;  // where these came from, for messages
};

// Arrows or WASD for the two axes, Space, X, Z, C, Return and Escape for the buttons.
InputSettings default_input_settings();
// Parses the file's text; throws DataError naming the file and the entry (an unknown input or
// key name among them).
InputSettings parse_input_settings(std::string_view json_text, const std::string& file);
// Reads the file; a missing file gives the defaults. Throws DataError.
InputSettings load_input_settings(const std::filesystem::path& file);

}  // namespace engine
