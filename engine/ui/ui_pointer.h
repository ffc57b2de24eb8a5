#pragma once
// Mouse and finger presses on interface buttons and adjustable sliders. A press clicks the
// button it went down on when it comes up over the same button; a press on an adjustable
// slider sets its value where it is and follows it while it moves. Elements drawn later cover
// the ones below them, and while a panel is up only its own elements can be reached
// (ui_focus.h). Positions are screen pixels, y down.

#include <cstdint>
#include <unordered_map>

#include "engine/base/math.h"
#include "engine/object/handle.h"

namespace engine {

class Button;
class UiElement;
class World;

class UiPointer {
 public:
  // The button a press at p would reach, or nullptr (nothing there, covered, or disabled).
  static Button* button_at(World& world, Vec2 p, int screen_width, int screen_height);
  // The button or adjustable slider a press at p would reach, or nullptr.
  static UiElement* element_at(World& world, Vec2 p, int screen_width, int screen_height);

  // A pointer went down; true when it went down on a button or slider (the on-screen controls
  // then leave that pointer alone).
  bool down(World& world, int64_t pointer, Vec2 p, int screen_width, int screen_height);
  // The pointer moved while down: a slider it holds follows it.
  void move(World& world, int64_t pointer, Vec2 p, int screen_width, int screen_height);
  // The pointer came up; clicks the button it went down on if it is still over it.
  void up(World& world, int64_t pointer, Vec2 p, int screen_width, int screen_height);
  // The mouse moved: hovering onto a button calls its hover method and gives it the focus.
  void hover(World& world, Vec2 p, int screen_width, int screen_height);
  // Whether that pointer went down on a button and has not come up.
  bool captured(int64_t pointer) const { return pressed_.count(pointer) != 0; }
  // Forgets every press (a new scene, or focus lost).
  void reset();

 private:
  std::unordered_map<int64_t, ComponentRef> pressed_;
  ComponentRef hovered_;
};

}  // namespace engine
