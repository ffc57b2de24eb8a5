#pragma once
// Something drawn over the game view, in screen pixels: the interface, the on-screen controls.
// The rooms above render implement it on a world system; the painter draws every system that
// is a layer, in the order the systems were installed, after the world.

namespace engine {

class Painter;
class World;

class ScreenLayer {
 public:
  virtual ~ScreenLayer() = default;
  // Draws onto a screen of width x height pixels.
  virtual void draw_layer(Painter& painter, World& world, int width, int height) = 0;
};

}  // namespace engine
