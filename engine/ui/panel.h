#pragma once
// An interface panel in front of the game: a menu, a shop, a game-over screen. Class "Panel",
// on the panel's root object. While its object is active it is "up"; of the panels that are
// up, the one opened last is on top. The top panel owns the keyboard and gamepad focus (see
// ui_focus.h) and is modal: buttons outside it are hidden and cannot be pressed, and the
// on-screen game controls hide while it says so.

#include <cstdint>

#include "engine/object/component.h"
#include "engine/object/handle.h"
#include "engine/object/registry.h"

namespace engine {

class Panel : public Component {
 public:
  // Shows this panel and hides the one it goes back to.
  void Open();
  // Hides this panel and shows the one it goes back to.
  void Close();

  ObjectRef first_button() const { return first_; }
  ObjectRef cancel_button() const { return cancel_; }
  bool hides_controls() const { return hides_controls_; }
  // The element with the focus (a button or an adjustable slider), or none; valid this frame.
  Component* focused() const { return focused_.get(); }
  void set_focused(Component* c) { focused_ = c; }
  // Rises each time a panel opens; the highest open one is on top.
  uint64_t opened_order() const { return opened_order_; }

  void on_activate() override;
  static void describe(ClassBuilder<Panel>& c);

 private:
  ObjectRef first_;   // the button focused when the panel opens; none: its first button
  ObjectRef cancel_;  // the button that "Cancel" presses; none: "Cancel" is left to the scripts
  ObjectRef back_;    // the panel object that Close shows again and Open hides; may be none
  bool hides_controls_ = true;
  ComponentRef focused_;
  uint64_t opened_order_ = 0;
};

}  // namespace engine
