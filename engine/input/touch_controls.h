#pragma once
// The on-screen controls for touch screens and the mouse: a virtual joystick at the bottom left
// and the jump, action ("Fire2") and throw ("Fire3") buttons at the bottom right. Pure logic:
// the fingers that are down go in, axes and buttons come out; drawing reads the layout.
//
// The state is rebuilt from all fingers at every update, so one held button never blocks
// another. The stick belongs to the first finger that went down inside its touch area, wherever
// that finger has moved since; any other finger presses the button whose touch area it is in
// (the nearest one where areas meet). Touch areas are larger than the drawn circles.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/base/math.h"

namespace engine {

class Input;

struct Finger {
  int64_t id = 0;
  Vec2 position;  // normalised screen coordinates: (0, 0) top left, (1, 1) bottom right
  Vec2 start;     // where it went down, same coordinates
};

struct TouchSettings {
  bool visible = true;      // false: the controls are neither drawn nor read
  float scale = 1;          // 1: the reference layout
  float opacity = 0.5f;     // of the drawn controls
  float dead_zone = 0.15f;  // fraction of the stick's radius that reads as centred
};

enum class TouchButton { Jump, Action, Throw };
constexpr int kTouchButtons = 3;

class TouchControls {
 public:
  // A circle in screen pixels (y down).
  struct Circle {
    Vec2 centre;
    float radius = 0;
  };

  void set_settings(const TouchSettings& s) { settings_ = s; }
  const TouchSettings& settings() const { return settings_; }
  // Screen size in pixels; sets the layout's scale and places it in the corners.
  void set_screen(int width, int height);
  // A gamepad in use hides the controls (and stops reading them) until the next touch.
  void set_hidden_by_gamepad(bool on) { hidden_by_gamepad_ = on; }
  // An interface panel in front of the game (pause, shop, game over) hides them while it is up.
  void set_hidden_by_panel(bool on) { hidden_by_panel_ = on; }
  bool visible() const { return settings_.visible && !hidden_by_gamepad_ && !hidden_by_panel_; }

  // Rebuilds the state from every finger that is down now.
  void update(const std::vector<Finger>& fingers);
  // Stick position, each axis -1 to 1, x right and y up; 0 inside the dead zone.
  Vec2 stick() const { return stick_; }
  bool held(TouchButton b) const { return held_[static_cast<int>(b)]; }
  // Writes Horizontal, Vertical, VerticalP, Jump, Fire2 and Fire3 as the touch source.
  void feed(Input& input) const;

  // --- layout, in screen pixels ---
  Circle stick_base() const;
  Circle stick_knob() const;  // follows the stick
  Circle button(TouchButton b) const;
  // The areas that react, larger than what is drawn.
  Circle stick_area() const;
  Circle button_area(TouchButton b) const;
  // The input name a button feeds.
  static const char* input_name(TouchButton b);

 private:
  Vec2 to_pixels(Vec2 normalised) const;
  float unit() const;  // pixels per reference pixel

  TouchSettings settings_;
  int width_ = 1280, height_ = 720;
  bool hidden_by_gamepad_ = false;
  bool hidden_by_panel_ = false;
  Vec2 stick_;
  std::array<bool, kTouchButtons> held_{};
};

}  // namespace engine
