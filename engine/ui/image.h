#pragma once
// An interface image: a sprite drawn in screen space, with colour and opacity. Class "Image".
// With no sprite it is a plain rectangle of its colour (panels, fades). The art a scene names
// must be readable; art set at run time that cannot be read is drawn as the magenta placeholder.

#include <string>
#include <string_view>

#include "engine/base/math.h"
#include "engine/ui/ui_element.h"

namespace engine {

class Image : public UiElement {
 public:
  const std::string& sprite() const { return sprite_; }
  void set_sprite(std::string_view name) { sprite_ = name; }
  Color color() const { return color_; }
  void set_color(Color c) { color_ = c; }
  float opacity() const { return color_.a; }
  void set_opacity(float a) { color_.a = a; }

  void check_fields(FieldCheck& check) const override;
  static void describe(ClassBuilder<Image>& c);

 protected:
  std::string sprite_;
  Color color_;  // its alpha is the opacity
};

}  // namespace engine
