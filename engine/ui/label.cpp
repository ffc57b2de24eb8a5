#include "engine/ui/label.h"

namespace engine {

void Label::describe(ClassBuilder<Label>& c) {
  c.field("text", &Label::text_);
  c.field("fontSize", &Label::font_size_);
  c.field("color", &Label::color_);
  c.field("alignment", &Label::align_name_);
  c.field("font", &Label::font_);
  describe_rect(c);
}

void Label::on_create() {
  UiElement::on_create();
  if (align_name_ == "left") {
    align_ = TextAlign::Left;
  } else if (align_name_ == "center") {
    align_ = TextAlign::Center;
  } else if (align_name_ == "right") {
    align_ = TextAlign::Right;
  } else {
    log_bad_choice("alignment", align_name_, "left, center or right");
    align_ = TextAlign::Left;
  }
}

}  // namespace engine
