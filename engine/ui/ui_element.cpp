/*
 * Places interface elements on the real screen. The anchor name read from the scene is checked,
 * turned into an Anchor once at creation, and then used by screen_rect to work out pixels for
 * whatever screen size it is given.
 */
#include "engine/ui/ui_element.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace engine {

namespace {

// In the order of the Anchor enum: on_create casts the index found here straight to an Anchor.
constexpr std::array<std::string_view, 10> kAnchorNames = {
    "top-left", "top",         "top-right", "left",         "center",
    "right",    "bottom-left", "bottom",    "bottom-right", "stretch"};

}  // namespace

float ui_scale(int w, int h) {
  // 1920 x 1080 gives 1.5; 1280 x 1440 gives 1, as the width is the tighter fit.
  return std::min(w / kReferenceWidth, h / kReferenceHeight);
}

void UiElement::check_fields(FieldCheck& check) const {
  if (std::find(kAnchorNames.begin(), kAnchorNames.end(), anchor_name_) == kAnchorNames.end())
    check.error("anchor", "unknown anchor \"" + anchor_name_ +
                              "\" (expected top-left, top, top-right, left, center, right, "
                              "bottom-left, bottom, bottom-right or stretch)");
  if (!(rect_size_.x >= 0 && rect_size_.y >= 0))
    check.error("size", "expected a width and a height of 0 or more");
}

void UiElement::on_create() {
  auto it = std::find(kAnchorNames.begin(), kAnchorNames.end(), anchor_name_);
  anchor_ =
      it == kAnchorNames.end() ? Anchor::Center : static_cast<Anchor>(it - kAnchorNames.begin());
}

ScreenRect UiElement::screen_rect(int sw, int sh) const {
  if (anchor_ == Anchor::Stretch) return {0, 0, float(sw), float(sh)};
  // The first nine anchors form a grid read row by row: BottomLeft is 6, so column 0 and row 2.
  int a = static_cast<int>(anchor_);
  float fx = (a % 3) * 0.5f;  // 0 left, 0.5 middle, 1 right
  float fy = (a / 3) * 0.5f;  // 0 top, 0.5 middle, 1 bottom
  float s = ui_scale(sw, sh);
  float w = rect_size_.x * s, h = rect_size_.y * s;
  float px = fx * sw + offset_.x * s;
  float py = fy * sh - offset_.y * s;
  // A top-right element of 160 x 40 with offset (-10, -10) at scale 1 on 1280 x 720 hangs from
  // (1270, 10), so its rectangle starts at (1110, 10).
  return {px - fx * w, py - fy * h, w, h};
}

}  // namespace engine
