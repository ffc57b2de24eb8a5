#pragma once
// The on-screen controls of a world: the touch layout and state that the window's fingers feed
// (engine/input/touch_controls.h), drawn over the game view and beneath the interface (a fade
// to black covers them) with the art of sprites/touch/ (engine/ui/touch_art.h).
//
// They show as the player chose in the progress store (TouchSettings::choice_key, read afresh
// every frame, so a settings page only writes the key): on Auto while the input's last device
// is touch. A finger on the screen makes it touch, a key or a gamepad press takes it away; a
// machine with a touchscreen starts with touch (Input::set_last_device).

#include "engine/input/touch_controls.h"
#include "engine/render/screen_layer.h"
#include "engine/scene/system.h"

namespace engine {

class World;

class OnScreenControls : public System, public ScreenLayer {
 public:
  // Laid out for a 1280 x 720 screen until told otherwise.
  explicit OnScreenControls(const TouchSettings& settings);

  TouchControls& touch() { return touch_; }
  // Brings the controls up to date with the player's choice, the device in use and the panels.
  void follow(World& world);
  // Lays the controls out for the screen drawn to, then draws them unless hidden.
  void draw_layer(Painter& painter, World& world, int width, int height) override;
  void before_frame_moments(World& world) override { follow(world); }

 private:
  TouchControls touch_;
};

// The world's on-screen controls, or nullptr when it has none. Valid for the world's lifetime.
OnScreenControls* on_screen_controls(World& world);

}  // namespace engine
