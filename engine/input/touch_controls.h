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
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace engine {

class Input;

struct Finger {
  int64_t id = 0;
  Vec2 position;  // normalised screen coordinates: (0, 0) top left, (1, 1) bottom right
  Vec2 start;     // where it went down, same coordinates
};

// When the controls show, as the player chose. Auto: while touch is the device in use, that is
// from a touch until a key or gamepad press (and from the start on a machine with a touchscreen),
// so they never cover the game for a keyboard or gamepad player. The numbers are what the
// choice is kept as in the progress store.
enum class TouchShow { Auto = 0, Always = 1, Never = 2 };

struct TouchSettings {
  bool visible = true;      // false: the controls are neither drawn nor read, whatever the choice
  float scale = 1;          // 1: the reference layout
  float opacity = 0.5f;     // of the drawn controls
  float dead_zone = 0.15f;  // fraction of the stick's radius that reads as centred
  // The progress store key that holds the player's choice (a TouchShow number; any other number
  // reads as Auto); empty: always Auto.
  std::string choice_key;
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
  // The player's choice of when they show.
  void set_show(TouchShow show) { show_ = show; }
  TouchShow show() const { return show_; }
  // Whether touch is the device in use (the input's last device): with Auto they show only then.
  void set_touch_in_use(bool on) { touch_in_use_ = on; }
  // An interface panel in front of the game (pause, shop, game over) hides them while it is up.
  void set_hidden_by_panel(bool on) { hidden_by_panel_ = on; }
  // Drawn and read; hidden controls read as nothing pressed.
  bool visible() const {
    const bool chosen = show_ == TouchShow::Always || (show_ == TouchShow::Auto && touch_in_use_);
    return settings_.visible && chosen && !hidden_by_panel_;
  }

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
  TouchShow show_ = TouchShow::Auto;
  bool touch_in_use_ = false;
  bool hidden_by_panel_ = false;
  Vec2 stick_;
  std::array<bool, kTouchButtons> held_{};
};

}  // namespace engine
