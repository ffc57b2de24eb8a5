/*
 * Keeps a number between two limits and converts between that number, a bar's filled share and a
 * screen position. Player changes go through adjust_to, which also calls the target's method;
 * set_value and set_range change the value silently.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <string>

#include "engine/base/log.h"
#include "engine/object/object.h"

namespace engine {

void Slider::describe(ClassBuilder<Slider>& c) {
  c.field("value", &Slider::value_);
  c.field("minValue", &Slider::min_value_);
  c.field("maxValue", &Slider::max_value_);
  c.field("fillColor", &Slider::fill_color_);
  c.field("backgroundColor", &Slider::background_color_);
  c.field("step", &Slider::step_);
  c.field("target", &Slider::target_);
  c.field("method", &Slider::method_);
  describe_rect(c);
}

void Slider::check_fields(FieldCheck& check) const {
  UiElement::check_fields(check);
  // Negated so that a NaN limit fails too.
  if (!(max_value_ > min_value_)) check.error("maxValue", "expected a maxValue above minValue");
  if (!(step_ >= 0)) check.error("step", "expected a step of 0 (fixed) or more");
}

float Slider::value() const {
  // set_range accepts limits in either order, while std::clamp needs the lower one first.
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
  // Limits of 20 and 120 with a value of 45 give 0.25; equal limits would divide by zero.
  return span == 0 ? 0 : (value() - min_value_) / span;
}

bool Slider::adjust_to(float v) {
  if (!adjustable() || !active_and_enabled()) return false;
  const float before = value();
  set_value(v);
  // Pushing against a limit leaves the value as it was, so the method is not called, yet the
  // result is still true.
  if (value() == before || method_.empty()) return true;
  Object* target = target_.get();
  if (!target) {
    log_line("slider \"" + object().name() + "\": no target for \"" + method_ + "\"");
    return true;
  }
  for (const auto& c : target->components())
    if (c->class_info().value_method(method_)) {
      c->call(method_, value());
      return true;
    }
  log_line("slider \"" + object().name() + "\": no script on \"" + target->name() +
           "\" has a method \"" + method_ + "\" that takes a number");
  return true;
}

float Slider::value_at(float screen_x, int screen_width, int screen_height) const {
  ScreenRect r = screen_rect(screen_width, screen_height);
  // On a bar from x 100, 200 wide, a press at 150 gives 0.25; presses beyond the ends give the
  // limits.
  float share = r.w > 0 ? std::clamp((screen_x - r.x) / r.w, 0.0f, 1.0f) : 0.0f;
  return min_value_ + share * (max_value_ - min_value_);
}

}  // namespace engine
