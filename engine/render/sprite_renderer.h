#pragma once
// Draws one sprite at its object's transform. Class "SpriteRenderer".
//
// The art a scene names must exist and be readable, or the scene is not loaded. Art named at
// run time (set_sprite) that cannot be read is logged once and drawn as a magenta placeholder.

#include <string>
#include <string_view>

#include "engine/base/math.h"
#include "engine/object/component.h"
#include "engine/object/registry.h"

namespace engine {

struct Art;

class SpriteRenderer : public Component {
 public:
  const std::string& sprite() const { return sprite_; }
  // Shows another piece of art (animation frames call this every few frames). Never throws.
  void set_sprite(std::string_view name);
  // Counts the calls of set_sprite that changed the art, so that an animation can tell without
  // comparing names that its frame still shows.
  uint32_t sprite_changes() const { return sprite_changes_; }
  // Sprite colour and material colour multiply; the alpha of both is the opacity.
  Color color() const { return color_; }
  void set_color(Color c) { color_ = c; }
  Color material_color() const { return material_color_; }
  void set_material_color(Color c) { material_color_ = c; }
  int sorting_order() const { return sorting_order_; }
  void set_sorting_order(int order) { sorting_order_ = order; }
  // Offset of the texture inside the sprite, in texture widths (sliding skies wrap around).
  Vec2 texture_offset() const { return texture_offset_; }
  void set_texture_offset(Vec2 o) { texture_offset_ = o; }
  // Size of the drawn sprite in world units before the object's scale.
  Vec2 size() const { return size_; }
  void set_size(Vec2 s) { size_ = s; }
  float pixels_per_unit() const { return pixels_per_unit_; }
  // Axis-aligned bounds in world units (centre and half extents), scale and rotation included.
  Vec2 bounds_center() const;
  Vec2 bounds_extents() const;
  // The drawn rectangle in world units: its local bottom-left corner, and the edges along its
  // width (u) and its height (v). Mirroring turns u around.
  void world_quad(Vec2& origin, Vec2& u, Vec2& v) const;

  // The art to draw (the placeholder when missing); valid for the world's lifetime. nullptr
  // only in a world without the presentation system.
  const Art* art();

  void check_fields(FieldCheck& check) const;
  void on_create() override;
  static void describe(ClassBuilder<SpriteRenderer>& c);

  // The presentation room registers the fields and draws it.
 protected:
  void resolve_art();

  // First, in the component's first line: what an animation checks every frame.
  uint32_t sprite_changes_ = 0;
  std::string sprite_;  // name of art under assets/sprites/
  Color color_;
  Color material_color_;
  int sorting_order_ = 0;
  Vec2 texture_offset_;
  Vec2 size_{1, 1};            // world units
  float pixels_per_unit_ = 0;  // when above 0, size follows the art: its pixels divided by this
  const Art* art_ = nullptr;   // resolved lazily; reset when the sprite changes
};

}  // namespace engine
