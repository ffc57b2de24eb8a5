#pragma once
// What every interface element shares: a rectangle on the screen, placed on a 1280 x 720
// reference screen and scaled to the real one. The element's own matching point sits at the
// anchor: a "top-right" element's top right corner, a "center" element's centre.

#include <string>

#include "engine/base/math.h"
#include "engine/object/component.h"
#include "engine/object/registry.h"
#include "engine/render/screen_rect.h"

namespace engine {

constexpr float kReferenceWidth = 1280, kReferenceHeight = 720;

enum class Anchor {
  TopLeft,
  Top,
  TopRight,
  Left,
  Center,
  Right,
  BottomLeft,
  Bottom,
  BottomRight,
  Stretch
};

// Screen pixels per reference pixel: the reference screen fitted inside the real one.
float ui_scale(int screen_width, int screen_height);

class UiElement : public Component {
 public:
  Anchor anchor() const { return anchor_; }
  void set_anchor(Anchor a) { anchor_ = a; }
  Vec2 offset() const { return offset_; }
  void set_offset(Vec2 o) { offset_ = o; }
  Vec2 rect_size() const { return rect_size_; }
  void set_rect_size(Vec2 s) { rect_size_ = s; }
  // Where the element lies on a screen of that many pixels.
  ScreenRect screen_rect(int screen_width, int screen_height) const;

  // Notes bad values (the loader refuses the scene then); derived elements add their own.
  virtual void check_fields(FieldCheck& check) const;
  // Reads the anchor name ("center" for a name the loader would have refused).
  void on_create() override;

 protected:
  // Declares anchor, offset and size on a derived class.
  template <class T>
  static void describe_rect(ClassBuilder<T>& c) {
    c.template field<std::string>("anchor",
                                  static_cast<std::string T::*>(&UiElement::anchor_name_));
    c.template field<Vec2>("offset", static_cast<Vec2 T::*>(&UiElement::offset_));
    c.template field<Vec2>("size", static_cast<Vec2 T::*>(&UiElement::rect_size_));
  }

  // The screen point it hangs from: "top-left", "top", "top-right", "left", "center", "right",
  // "bottom-left", "bottom", "bottom-right", or "stretch" to cover the whole screen. An unknown
  // anchor stops the scene's load.
  std::string anchor_name_ = "center";
  Vec2 offset_;              // reference pixels from the anchor, x right and y up
  Vec2 rect_size_{160, 40};  // reference pixels
  Anchor anchor_ = Anchor::Center;
};

}  // namespace engine
