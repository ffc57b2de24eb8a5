#pragma once
// A bar that shows a value between two limits (the health bar). Class "Slider".
//
// Data keys: value, minValue, maxValue, fillColor, backgroundColor, and the rectangle keys of
// UiElement. The bar fills from the left; maxValue must lie above minValue.

#include "engine/base/math.h"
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

  void check_fields(FieldCheck& check) const override;
  static void describe(ClassBuilder<Slider>& c);

 protected:
  float value_ = 0;
  float min_value_ = 0;
  float max_value_ = 1;
  Color fill_color_{0.85f, 0.2f, 0.2f, 1};
  Color background_color_{0.1f, 0.1f, 0.1f, 0.8f};
};

}  // namespace engine
