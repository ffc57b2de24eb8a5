/*
 * Registers the label's loadable fields, checks their values and turns the alignment name into a
 * TextAlign. check_fields reports what is wrong without changing the label; on_create does the
 * conversion again and stores it in align_, which alignment() returns.
 */
#include "engine/ui/label.h"

#include "engine/base/error.h"
#include "engine/render/text_cache.h"

namespace engine {

namespace {

// Leaves align untouched for an unknown name, so a caller must supply its own fallback.
bool align_named(const std::string& name, TextAlign& align) {
  if (name == "left")
    align = TextAlign::Left;
  else if (name == "center")
    align = TextAlign::Center;
  else if (name == "right")
    align = TextAlign::Right;
  else
    return false;
  return true;
}

// Fonts are files directly in fonts/; nothing may climb out of it.
bool plain_name(const std::string& n) {
  return n.find_first_of("/\\") == std::string::npos && n != "." && n != "..";
}

}  // namespace

void Label::describe(ClassBuilder<Label>& c) {
  c.field("text", &Label::text_);
  c.field("fontSize", &Label::font_size_);
  c.field("color", &Label::color_);
  c.field("outline", &Label::outline_);
  c.field("alignment", &Label::align_name_);
  c.field("font", &Label::font_);
  describe_rect(c);
}

void Label::check_fields(FieldCheck& check) const {
  UiElement::check_fields(check);
  TextAlign align;
  if (!align_named(align_name_, align))
    check.error("alignment",
                "unknown alignment \"" + align_name_ + "\" (expected left, center or right)");
  if (font_size_ <= 0) check.error("fontSize", "expected reference pixels above 0");
  if (font_.empty()) return;
  if (!plain_name(font_)) {
    check.error("font", "bad font name \"" + font_ + "\" (expected a file name in fonts/)");
    // Returning here keeps a rejected name from being joined into the path below.
    return;
  }
  // A DataError is turned into an error on this field instead of leaving check_fields.
  try {
    check_font_file(check.data_dir() / "fonts" / (font_ + ".ttf"));
  } catch (const DataError& e) {
    check.error("font", e.what());
  }
}

void Label::on_create() {
  UiElement::on_create();
  if (!align_named(align_name_, align_)) align_ = TextAlign::Left;  // refused by the loader
}

}  // namespace engine
