#pragma once
// The on-screen controls of a world: the touch layout and state that the window's fingers feed
// (engine/input/touch_controls.h), drawn over the interface. Their art is made by code and
// added to the world's art.

#include "engine/input/touch_controls.h"
#include "engine/render/screen_layer.h"
#include "engine/scene/system.h"

namespace engine {

class World;

class OnScreenControls : public System, public ScreenLayer {
 public:
  // Laid out for a 1280 x 720 screen until told otherwise; adds the controls' art to the
  // world's presentation, when it has one.
  OnScreenControls(World& world, const TouchSettings& settings);

  TouchControls& touch() { return touch_; }
  // Lays the controls out for the screen drawn to, then draws them unless hidden.
  void draw_layer(Painter& painter, World& world, int width, int height) override;

 private:
  TouchControls touch_;
};

// The world's on-screen controls, or nullptr when it has none. Valid for the world's lifetime.
OnScreenControls* on_screen_controls(World& world);

}  // namespace engine
