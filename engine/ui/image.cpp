/*
 * Declares the image's loadable fields and checks its art, skipping an empty sprite, which is
 * valid and means a plain fill.
 */
#include "engine/ui/image.h"

#include "engine/render/art_library.h"

namespace engine {

void Image::check_fields(FieldCheck& check) const {
  UiElement::check_fields(check);
  if (!sprite_.empty()) check_art(check, "sprite", sprite_);
}

void Image::describe(ClassBuilder<Image>& c) {
  c.field("sprite", &Image::sprite_);
  c.field("color", &Image::color_);
  describe_rect(c);
}

}  // namespace engine
