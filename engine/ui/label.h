#pragma once
// A text label. Class "Label". Long text wraps at the rectangle's width; "\n" starts a new line.
// An `outline` colour draws a rim around the letters (about a fifteenth of the font size).
// An unknown alignment, a font size of 0 or less, or a font file that cannot be read stops the
// load.

#include <string>
#include <string_view>

#include "engine/base/math.h"
#include "engine/render/text_align.h"
#include "engine/ui/ui_element.h"

namespace engine {

class Label : public UiElement {
 public:
  const std::string& text() const { return text_; }
  void set_text(std::string_view t) { text_ = t; }
  int font_size() const { return font_size_; }
  void set_font_size(int px) { font_size_ = px; }
  Color color() const { return color_; }
  void set_color(Color c) { color_ = c; }
  TextAlign alignment() const { return align_; }
  // The rim drawn around the letters (transparent: none), readable over a busy picture.
  Color outline() const { return outline_; }
  const std::string& font() const { return font_; }

  void check_fields(FieldCheck& check) const override;
  void on_create() override;
  static void describe(ClassBuilder<Label>& c);

 protected:
  std::string text_;
  int32_t font_size_ = 24;  // reference pixels
  Color color_;
  Color outline_{0, 0, 0, 0};
  // "left", "center" or "right", inside the rectangle; text is centred vertically.
  std::string align_name_ = "left";
  std::string font_;  // a file under assets/fonts/ without ".ttf"; empty: the system's DejaVu Sans
  TextAlign align_ = TextAlign::Left;
};

}  // namespace engine
