/*
 * Keeps a sprite's art and size in step and works out the rectangle it covers in the world.
 * Setting a new name drops the old art; resolve_art() then finds the new one in the presentation
 * system's library, either at once or when art() is next called. Both bounds methods start from
 * world_quad(), so they follow the same size, scale and rotation.
 */
#include "engine/render/sprite_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/object/object.h"
#include "engine/render/art_library.h"
#include "engine/render/presentation_system.h"
#include "engine/scene/world.h"

namespace engine {

void SpriteRenderer::describe(ClassBuilder<SpriteRenderer>& c) {
  c.field("sprite", &SpriteRenderer::sprite_);
  c.field("color", &SpriteRenderer::color_);
  c.field("materialColor", &SpriteRenderer::material_color_);
  c.field("sortingOrder", &SpriteRenderer::sorting_order_);
  c.field("size", &SpriteRenderer::size_);
  c.field("textureOffset", &SpriteRenderer::texture_offset_);
  c.field("pixelsPerUnit", &SpriteRenderer::pixels_per_unit_);
}

void SpriteRenderer::check_fields(FieldCheck& check) const {
  if (!sprite_.empty()) check_art(check, "sprite", sprite_);
  if (!(pixels_per_unit_ >= 0))
    check.error("pixelsPerUnit", "expected 0 (the size field gives the size) or more");
}

void SpriteRenderer::on_create() {
  resolve_art();
}

void SpriteRenderer::set_sprite(std::string_view name) {
  if (name == sprite_) return;
  sprite_ = name;
  ++sprite_changes_;
  art_ = nullptr;
  // size() does not look up the art, so a size that follows the art has to be brought up to date
  // here.
  if (pixels_per_unit_ > 0) resolve_art();
}

void SpriteRenderer::resolve_art() {
  if (sprite_.empty()) {
    art_ = nullptr;
    return;
  }
  Presentation* p = presentation(world());
  if (!p) return;
  std::string where = "object \"" + object().name() + "\", SpriteRenderer.sprite";
  // The loader has refused scenes naming art that cannot be read; what is left are names set
  // at run time, which must not stop the game.
  art_ = &p->art().get_or_placeholder(sprite_, where);
  // Art of 32 x 16 pixels at 16 pixels per unit gives a size of 2 x 1; a placeholder leaves the
  // size as it was.
  if (pixels_per_unit_ > 0 && !p->art().is_placeholder(*art_))
    size_ = {art_->width / pixels_per_unit_, art_->height / pixels_per_unit_};
}

const Art* SpriteRenderer::art() {
  if (!art_ && !sprite_.empty()) resolve_art();
  return art_;
}

void SpriteRenderer::world_quad(Vec2& origin, Vec2& u, Vec2& v) const {
  const Object& o = object();
  Vec3 pos = o.position();
  Quat rot = o.rotation();
  Vec3 scale = o.world_scale();
  float hx = size_.x * 0.5f, hy = size_.y * 0.5f;
  // Scales, then rotates, then drops z. With size 2 x 1, scale (-1, 1, 1), no rotation and the
  // object at 0, origin is (1, -0.5), u is (-2, 0) and v is (0, 1).
  auto to_world = [&](float x, float y) {
    Vec3 w = pos + rot.rotate(mul(scale, Vec3{x, y, 0}));
    return Vec2{w.x, w.y};
  };
  origin = to_world(-hx, -hy);
  u = to_world(hx, -hy) - origin;
  v = to_world(-hx, hy) - origin;
}

Vec2 SpriteRenderer::bounds_center() const {
  Vec2 o, u, v;
  world_quad(o, u, v);
  return o + (u + v) * 0.5f;
}

Vec2 SpriteRenderer::bounds_extents() const {
  Vec2 o, u, v;
  world_quad(o, u, v);
  // A unit square turned by 45 degrees has edges of about (0.71, 0.71) and (-0.71, 0.71), so both
  // half extents are 0.71.
  return {(std::fabs(u.x) + std::fabs(v.x)) * 0.5f, (std::fabs(u.y) + std::fabs(v.y)) * 0.5f};
}

}  // namespace engine
