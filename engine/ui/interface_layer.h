#pragma once
// Draws the interface elements of a world over the game view: images, labels, sliders and
// buttons, in the order they were made (later ones cover earlier ones), each in its rectangle
// on the screen, leaving out what a panel in front hides; then the frame around the focused
// element.

#include <vector>

#include "engine/render/screen_layer.h"
#include "engine/scene/system.h"

namespace engine {

class UiElement;

class InterfaceLayer : public System, public ScreenLayer {
 public:
  void draw_layer(Painter& painter, World& world, int width, int height) override;

 private:
  std::vector<UiElement*> elements_;  // kept between frames to spare allocations
};

}  // namespace engine
