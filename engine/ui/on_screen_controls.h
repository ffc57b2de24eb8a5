#pragma once
// The on-screen controls of a world: the touch layout and state that the window's fingers feed
// (engine/input/touch_controls.h), drawn over the game view and beneath the interface (a fade
// to black covers them) with the art of sprites/touch/ (engine/ui/touch_art.h).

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
  // Lays the controls out for the screen drawn to, then draws them unless hidden.
  void draw_layer(Painter& painter, World& world, int width, int height) override;

 private:
  TouchControls touch_;
};

// The world's on-screen controls, or nullptr when it has none. Valid for the world's lifetime.
OnScreenControls* on_screen_controls(World& world);

}  // namespace engine
