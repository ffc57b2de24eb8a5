#include "engine/ui/slider.h"

#include <algorithm>

namespace engine {

void Slider::describe(ClassBuilder<Slider>& c) {
  c.field("value", &Slider::value_);
  c.field("minValue", &Slider::min_value_);
  c.field("maxValue", &Slider::max_value_);
  c.field("fillColor", &Slider::fill_color_);
  c.field("backgroundColor", &Slider::background_color_);
  describe_rect(c);
}

void Slider::check_fields(FieldCheck& check) const {
  UiElement::check_fields(check);
  if (!(max_value_ > min_value_)) check.error("maxValue", "expected a maxValue above minValue");
}

float Slider::value() const {
  float lo = std::min(min_value_, max_value_), hi = std::max(min_value_, max_value_);
  return std::clamp(value_, lo, hi);
}

void Slider::set_value(float v) {
  value_ = v;
  value_ = value();
}

void Slider::set_range(float lo, float hi) {
  min_value_ = lo;
  max_value_ = hi;
  value_ = value();
}

float Slider::fraction() const {
  float span = max_value_ - min_value_;
  return span == 0 ? 0 : (value() - min_value_) / span;
}

}  // namespace engine
