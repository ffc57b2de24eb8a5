#pragma once
// A bar that shows a value between two limits (the health bar, a volume control). Class
// "Slider". The bar fills from the left. With a step above 0 the player can move it: left and
// right while it has the focus (ui_focus.h) change the value by step, and a press dragged along
// the bar sets it. Each such change calls method, a method that takes a number, on the first
// script of target that has it, with the new value.

#include <string>

#include "engine/base/math.h"
#include "engine/object/handle.h"
#include "engine/ui/ui_element.h"

namespace engine {

class Slider : public UiElement {
 public:
  // The value, always within the limits.
  float value() const;
  // Takes any value; it is held within minValue..maxValue.
  void set_value(float v);
  float min_value() const { return min_value_; }
  float max_value() const { return max_value_; }
  void set_range(float lo, float hi);
  // How full the bar is, 0 to 1.
  float fraction() const;
  Color fill_color() const { return fill_color_; }
  Color background_color() const { return background_color_; }

  // Whether the player can move it (a step above 0).
  bool adjustable() const { return step_ > 0; }
  float step() const { return step_; }
  // Moves the value as the player does: held within the limits, then, when it changed, the
  // method is called with it. False (nothing happens) while disabled, inactive or not adjustable.
  bool adjust_to(float v);
  // The value at a screen x on this bar drawn on a screen of that size.
  float value_at(float screen_x, int screen_width, int screen_height) const;

  void check_fields(FieldCheck& check) const override;
  static void describe(ClassBuilder<Slider>& c);

 protected:
  float value_ = 0;
  float min_value_ = 0;
  float max_value_ = 1;  // must lie above minValue
  Color fill_color_{0.85f, 0.2f, 0.2f, 1};
  Color background_color_{0.1f, 0.1f, 0.1f, 0.8f};
  float step_ = 0;  // below 0 stops the load
  ObjectRef target_;
  std::string method_;
};

}  // namespace engine
