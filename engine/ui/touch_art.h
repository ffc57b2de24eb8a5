#pragma once
// The pictures of the on-screen controls, drawn by code (smooth circles and simple icons), so
// that they look the same on every machine.

#include "engine/render/sprite_art.h"

namespace engine {

class ArtLibrary;

// Names under which add_touch_art stores them.
inline constexpr const char* kTouchDisc = "@touch/disc";
inline constexpr const char* kTouchRing = "@touch/ring";
inline constexpr const char* kTouchJump = "@touch/jump";
inline constexpr const char* kTouchAction = "@touch/action";
inline constexpr const char* kTouchThrow = "@touch/throw";

// Makes the pictures and adds them to the library.
void add_touch_art(ArtLibrary& art);

}  // namespace engine
