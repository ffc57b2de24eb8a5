#pragma once
// Keyboard and gamepad focus for interface panels (panel.h), and what a panel in front of the
// game changes. The UiFocus system runs every frame before the scripts' frame moments and
// counts real time, so menus work while game time stands still.
//
// On the top panel:
// - "Horizontal" and "Vertical" (arrows, WASD, the stick, the d-pad) move the focus to the
//   nearest button or adjustable slider in that direction; held, the move repeats. On an
//   adjustable slider left and right change its value by its step instead.
// - "Jump", "Start" (Enter) or "Submit" presses the focused button.
// - "Cancel" presses the panel's cancel button, when it has one.
// A press the panel used is taken from the input (Input::consume), so no script sees it too.
// A button's shortcut presses it whenever a press could reach it (reachable below).
//
// A headless input timeline drives all of this the same way, through the input names.

#include <cstdint>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/system.h"

namespace engine {

class Component;
class Panel;
class UiElement;
class World;

class UiFocus : public System {
 public:
  static constexpr float kRepeatDelay = 0.4f;   // seconds of real time before a held move repeats
  static constexpr float kRepeatEvery = 0.15f;  // seconds of real time between repeats

  void before_frame_moments(World& world) override;
  void scene_unloading(World&) override { held_ = {}; }
  // The next opening number (Panel::opened_order).
  uint64_t next_order() { return ++order_; }

 private:
  // Moves the focus or a slider once for a held direction (x right, y up), if it is time to.
  bool direction_due(World& world, Vec2 direction);
  void move(Panel& panel, Vec2 direction);

  uint64_t order_ = 0;
  Vec2 held_;               // the direction held last frame
  double next_repeat_ = 0;  // real time of the next repeat
};

// The panel on top (the open one opened last), or nullptr while none is up.
Panel* top_panel(const World& world);
// Whether a press can reach the element now: no panel is up, or it lies inside the top panel.
bool reachable(const World& world, const Component& element);
// Whether the element hides because a panel is up that it is not part of: buttons (with
// everything drawn on and under them) and adjustable sliders outside the top panel.
bool hidden_by_panel(const World& world, const UiElement& element);
// The elements the focus visits in a panel: active buttons and adjustable sliders below it
// (panels nested in it keep their own), in the order they were made.
void focus_order(const Panel& panel, std::vector<UiElement*>& out);
// The focused element of the top panel (the first one when none was chosen yet), or nullptr.
UiElement* focused_element(const World& world);
// Gives the focus to an element of the top panel (the mouse moved onto it).
void focus_on(const World& world, UiElement& element);
// Whether a panel that hides the on-screen game controls is up.
bool controls_hidden_by_panel(const World& world);

}  // namespace engine
