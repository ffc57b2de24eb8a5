/*
 * Turns the fingers that are down into a stick vector and button flags, then hands those to the
 * input. Finger coordinates are normalised, so they become pixels of the last set_screen size
 * before they are tested against circles that all grow with one factor, unit(). update() rebuilds
 * stick_ and held_ from nothing, and stick_knob() and feed() read what it left, so feed() sends
 * the state of the latest update().
 */
#include "engine/input/touch_controls.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"

namespace engine {

namespace {

// The reference layout on a 1280 x 720 screen: centres measured from the nearest bottom corner
// (x inwards, y upwards), radii in reference pixels.
constexpr float kStickX = 180, kStickY = 180, kStickRadius = 110, kKnobRadius = 48;
constexpr float kStickAreaFactor = 1.5f;
constexpr float kButtonAreaFactor = 1.3f;
struct ButtonPlace {
  float x, y, radius;
};
constexpr std::array<ButtonPlace, kTouchButtons> kButtons = {{
    {150, 150, 72},  // jump
    {320, 110, 56},  // action
    {300, 270, 56},  // throw
}};

float length(Vec2 v) {
  return std::sqrt(v.x * v.x + v.y * v.y);
}

bool inside(Vec2 p, const TouchControls::Circle& c) {
  return length(p - c.centre) <= c.radius;
}

}  // namespace

void TouchControls::set_screen(int width, int height) {
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
}

// The smaller ratio wins, so the layout fits both ways: 1920 x 720 gives min(1.5, 1) = 1 before
// the user's scale. The floor of 0.1 keeps the radii above zero, and update() divides by them.
float TouchControls::unit() const {
  float s = std::min(width_ / 1280.0f, height_ / 720.0f);
  return s * std::max(settings_.scale, 0.1f);
}

Vec2 TouchControls::to_pixels(Vec2 n) const {
  return {n.x * width_, n.y * height_};
}

TouchControls::Circle TouchControls::stick_base() const {
  float u = unit();
  return {{kStickX * u, height_ - kStickY * u}, kStickRadius * u};
}

TouchControls::Circle TouchControls::stick_area() const {
  Circle c = stick_base();
  c.radius *= kStickAreaFactor;
  return c;
}

TouchControls::Circle TouchControls::stick_knob() const {
  Circle base = stick_base();
  return {{base.centre.x + stick_.x * base.radius, base.centre.y - stick_.y * base.radius},
          kKnobRadius * unit()};
}

TouchControls::Circle TouchControls::button(TouchButton b) const {
  float u = unit();
  const ButtonPlace& p = kButtons[static_cast<int>(b)];
  return {{width_ - p.x * u, height_ - p.y * u}, p.radius * u};
}

TouchControls::Circle TouchControls::button_area(TouchButton b) const {
  Circle c = button(b);
  c.radius *= kButtonAreaFactor;
  return c;
}

const char* TouchControls::input_name(TouchButton b) {
  switch (b) {
    case TouchButton::Jump:
      return "Jump";
    case TouchButton::Action:
      return "Fire2";
    case TouchButton::Throw:
      return "Fire3";
  }
  return "";
}

void TouchControls::update(const std::vector<Finger>& fingers) {
  stick_ = {};
  held_.fill(false);
  // The state is cleared before this return, so hidden controls feed a centred stick and released
  // buttons.
  if (!visible()) return;

  const Finger* stick_finger = nullptr;
  Circle area = stick_area();
  for (const Finger& f : fingers)
    if (inside(to_pixels(f.start), area)) {
      stick_finger = &f;
      break;
    }
  if (stick_finger) {
    Circle base = stick_base();
    Vec2 p = to_pixels(stick_finger->position);
    Vec2 d{(p.x - base.centre.x) / base.radius, (base.centre.y - p.y) / base.radius};
    float len = length(d);
    // The upper clamp keeps 1 - dz above zero for the division below. With a dead zone of 0.15, a
    // length of 0.575 gives (0.575 - 0.15) / 0.85 = 0.5.
    float dz = std::clamp(settings_.dead_zone, 0.0f, 0.95f);
    if (len > dz) {
      // Rescaled so that the edge of the dead zone reads as 0 and the rim as 1.
      float reach = (std::min(len, 1.0f) - dz) / (1 - dz);
      stick_ = d * (reach / len);
    }
  }

  for (const Finger& f : fingers) {
    if (&f == stick_finger) continue;
    Vec2 p = to_pixels(f.position);
    int best = -1;
    float best_ratio = 0;
    for (int b = 0; b < kTouchButtons; ++b) {
      Circle c = button_area(static_cast<TouchButton>(b));
      // Distance is measured as a share of each area's own radius, so where areas of different
      // sizes overlap a large one gets no less than its due.
      float ratio = length(p - c.centre) / c.radius;
      if (ratio <= 1 && (best < 0 || ratio < best_ratio)) {
        best = b;
        best_ratio = ratio;
      }
    }
    if (best >= 0) held_[best] = true;
  }
}

void TouchControls::feed(Input& input) const {
  input.set_axis(InputSource::Touch, "Horizontal", stick_.x);
  input.set_axis(InputSource::Touch, "Vertical", stick_.y);
  input.set_axis(InputSource::Touch, "VerticalP", stick_.y);
  for (int b = 0; b < kTouchButtons; ++b)
    input.set_button(InputSource::Touch, input_name(static_cast<TouchButton>(b)), held_[b]);
}

}  // namespace engine
