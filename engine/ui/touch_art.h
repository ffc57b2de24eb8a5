#pragma once
// The pictures of the on-screen controls: smooth circles and simple icons drawn by code, so
// that they look the same on every machine. They are made once, by tools/make_touch_art, into
// assets/sprites/touch/, and the game draws them from there like any art.

#include <string>
#include <utility>
#include <vector>

#include "engine/render/sprite_art.h"

namespace engine {

// Their names in the art (files under sprites/).
inline constexpr const char* kTouchDisc = "touch/disc";
inline constexpr const char* kTouchRing = "touch/ring";
inline constexpr const char* kTouchJump = "touch/jump";
inline constexpr const char* kTouchAction = "touch/action";
inline constexpr const char* kTouchThrow = "touch/throw";

// Draws the five pictures (white, their alpha the coverage), with their names.
std::vector<std::pair<std::string, Art>> make_touch_art();

}  // namespace engine
