#pragma once
// What to press, said for the device the player uses: a text that names an input between braces
// reads with that input's control on the device last used (Input::last_device()).
//
//   "Press {Jump} to jump"          keyboard "Press Space to jump", gamepad "Press A to jump",
//                                   touch "Press ▲ to jump" (the on-screen button's sign)
//   "Hold {Vertical-} to crouch"    one way of an axis: "↓", "the stick down", "the joystick down"
//   "Run with {Horizontal}"         both ways: "← →", "the stick", "the joystick"
//
// A token is an input name of Input (Jump, Fire1, Fire2, Fire3, Start, Cancel, Horizontal,
// Vertical, VerticalP), for an axis optionally followed by - or + for one way. Keys are the ones
// the input settings bind (the first key of each), so a changed binding shows. Braces around
// anything else are left as they are; check a text at load time with unknown_input_token().
// Signs use it for their messages; any text that says "press" should.

#include <string>
#include <string_view>

#include "engine/input/input.h"

namespace engine {

// The control that gives input (a token's inside: "Jump", "Vertical-") on a device (Keyboard,
// Gamepad or Touch; anything else reads as Keyboard); empty for an unknown input.
std::string input_label(std::string_view input, InputSource device, const InputSettings& settings);

// text with every known token replaced for the input's last device.
std::string with_input_labels(std::string_view text, const Input& input);

// The first token of text that names no input ("{Jupm}", braces included), or empty.
std::string unknown_input_token(std::string_view text);

}  // namespace engine
