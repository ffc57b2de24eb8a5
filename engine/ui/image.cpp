#include "engine/ui/image.h"

namespace engine {

void Image::describe(ClassBuilder<Image>& c) {
  c.field("sprite", &Image::sprite_);
  c.field("color", &Image::color_);
  describe_rect(c);
}

}  // namespace engine
