#include "engine/ui/ui_element.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/base/log.h"
#include "engine/object/object.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

constexpr std::array<std::string_view, 10> kAnchorNames = {
    "top-left", "top",         "top-right", "left",         "center",
    "right",    "bottom-left", "bottom",    "bottom-right", "stretch"};

}  // namespace

float ui_scale(int w, int h) {
  return std::min(w / kReferenceWidth, h / kReferenceHeight);
}

void UiElement::on_create() {
  auto it = std::find(kAnchorNames.begin(), kAnchorNames.end(), anchor_name_);
  if (it == kAnchorNames.end()) {
    log_bad_choice("anchor", anchor_name_,
                   "top-left, top, top-right, left, center, right, bottom-left, bottom, "
                   "bottom-right or stretch");
    anchor_ = Anchor::Center;
  } else {
    anchor_ = static_cast<Anchor>(it - kAnchorNames.begin());
  }
}

void UiElement::log_bad_choice(const char* field, const std::string& value,
                               const char* expected) const {
  // The loader has no say over the values of string fields, so the element reports its own.
  log_line("scene \"" + world().scene().name + "\": object \"" + object().name() +
           "\": " + std::string(class_name()) + "." + field + ": unknown value \"" + value +
           "\" (expected " + expected + ")");
}

ScreenRect UiElement::screen_rect(int sw, int sh) const {
  if (anchor_ == Anchor::Stretch) return {0, 0, float(sw), float(sh)};
  int a = static_cast<int>(anchor_);
  float fx = (a % 3) * 0.5f;  // 0 left, 0.5 middle, 1 right
  float fy = (a / 3) * 0.5f;  // 0 top, 0.5 middle, 1 bottom
  float s = ui_scale(sw, sh);
  float w = rect_size_.x * s, h = rect_size_.y * s;
  float px = fx * sw + offset_.x * s;
  float py = fy * sh - offset_.y * s;
  return {px - fx * w, py - fy * h, w, h};
}

}  // namespace engine
