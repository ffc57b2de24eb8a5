/*
 * Each frame goes through draw_frame: clear, clip to the letterboxed view, draw the world, lift
 * the clip, draw the screen layers, then end the caches' frame. World items are gathered into one
 * list, sorted, and drawn strictly in that order, so later ones cover earlier ones. Art becomes a
 * texture once, keyed by its address, so an Art must keep its place and pixels while the painter
 * lives. Tint and blend mode stay set on a texture between copies, so every path that draws art
 * sets the tint first and keeps the covering flag in step with the real blend mode.
 */
#include "engine/render/painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/object/object.h"
#include "engine/render/camera.h"
#include "engine/render/particle_effect.h"
#include "engine/render/presentation_system.h"
#include "engine/render/screen_layer.h"
#include "engine/render/sized_copies.h"
#include "engine/render/sprite_pieces.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tile_layer.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

// Rounds to the nearest step after clamping, so 0.5 gives 128 and anything above 1 gives 255.
Uint8 byte(float v) {
  return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

Color times(Color a, Color b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

SDL_FRect frect(const ScreenRect& r) {
  return {r.x, r.y, r.w, r.h};
}

// Tints a texture by c. Opaque art at full opacity covers what is under it: copying it costs
// less than blending, and gives the same pixels. covering keeps the blend mode last set.
void tint(SDL_Texture* t, Color c, bool opaque, bool& covering) {
  SDL_SetTextureColorMod(t, byte(c.r), byte(c.g), byte(c.b));
  SDL_SetTextureAlphaMod(t, byte(c.a));
  // Tested on the rounded byte, so an alpha of 0.999 also counts as full opacity.
  const bool cover = opaque && byte(c.a) == 255;
  if (cover != covering) {
    SDL_SetTextureBlendMode(t, cover ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    covering = cover;
  }
}

// Rounds the two edges, not the size, so rectangles that share an edge still meet. With x 10.4 and
// w 5.2 the edges are 10 and 16, giving a width of 6.
SDL_Rect pixel_rect(const ScreenRect& r) {
  int x0 = int(std::lround(r.x)), y0 = int(std::lround(r.y));
  int x1 = int(std::lround(r.x + r.w)), y1 = int(std::lround(r.y + r.h));
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

ScreenRect letterbox(int width, int height, float aspect) {
  float w = float(width), h = float(height);
  // Without a usable aspect or height the whole screen is the view; this also guards the divisions
  // below.
  if (aspect <= 0 || h <= 0) return {0, 0, w, h};
  // Screen wider than the view: full height, bars left and right. 1000 x 500 at aspect 1 gives a
  // 500 wide view starting at x 250.
  if (w / h > aspect) {
    float vw = h * aspect;
    return {(w - vw) / 2, 0, vw, h};
  }
  // Screen taller than the view: full width, bars above and below. 900 x 900 at aspect 1.5 gives a
  // 600 high view starting at y 150.
  float vh = w / aspect;
  return {0, (h - vh) / 2, w, vh};
}

Painter::Painter(SDL_Renderer* renderer, Presentation& presentation,
                 const std::filesystem::path& data_dir)
    : renderer_(renderer), presentation_(presentation), text_(renderer, data_dir / "fonts") {
  // On other renderers sized_ stays null, which copy() and draw_frame() test before using it.
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE))
    sized_ = std::make_unique<SizedCopies>(renderer);
}

Painter::~Painter() {
  sized_.reset();
  for (auto& [art, tex] : textures_)
    if (tex.sdl) SDL_DestroyTexture(tex.sdl);
}

// A texture that could not be made is kept as an entry with a null sdl, so the attempt is not
// repeated on every draw. The returned pointer stays valid while more art is added, because
// unordered_map does not move its elements.
const Painter::Texture* Painter::texture(const Art& art) {
  auto it = textures_.find(&art);
  if (it != textures_.end()) return it->second.sdl ? &it->second : nullptr;
  Texture t;
  t.art = &art;
  t.sdl = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, art.width,
                            art.height);
  if (t.sdl) {
    SDL_UpdateTexture(t.sdl, nullptr, art.rgba.data(), art.width * 4);
    SDL_SetTextureBlendMode(t.sdl, SDL_BLENDMODE_BLEND);
    t.opaque = true;
    // Looks at the alpha byte of each pixel, every fourth from index 3, and stops at the first
    // that is not 255.
    for (size_t i = 3; i < art.rgba.size() && t.opaque; i += 4) t.opaque = art.rgba[i] == 255;
  }
  Texture& kept = textures_.emplace(&art, t).first->second;
  return kept.sdl ? &kept : nullptr;
}

void Painter::copy(const Texture& t, Color c, const SDL_Rect* src, const SDL_FRect& dst) {
  if (sized_) {
    // The software renderer places a copy at whole pixels, its corner and size cut to them.
    const SDL_Rect at{int(dst.x), int(dst.y), int(dst.w), int(dst.h)};
    const SDL_Rect part = src ? *src : SDL_Rect{0, 0, t.art->width, t.art->height};
    // At its own size the art needs no scaling and takes the plain copy below. A 16 x 16 part
    // drawn at 48 x 48 asks for a scaled copy instead; if none is given, the plain copy scales it.
    if (at.w != part.w || at.h != part.h) {
      if (SizedCopy* k = sized_->get(*t.art, part, at.w, at.h)) {
        tint(k->sdl, c, k->opaque, k->covering);
        // Each part is copied from its place in the scaled image to the same offset from the
        // target's corner.
        for (const SDL_Rect& p : k->parts) {
          SDL_Rect to{at.x + p.x, at.y + p.y, p.w, p.h};
          SDL_RenderCopy(renderer_, k->sdl, &p, &to);
        }
        return;
      }
    }
  }
  tint(t.sdl, c, t.opaque, t.covering);
  SDL_RenderCopyF(renderer_, t.sdl, src, &dst);
}

void Painter::draw_frame(World& world, int width, int height, Extras extras) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  Camera* cam = main_camera(world);
  // With no main camera the screen is cleared to black and only the screen layers are drawn.
  const ScreenRect view = cam ? letterbox(width, height, cam->aspect()) : ScreenRect{};
  const SDL_Rect clip = pixel_rect(view);
  const Color bg = cam ? cam->background() : Color{};
  // An opaque background over the whole screen is the clear colour itself; letterboxed, it is
  // one fill that needs no blending.
  const bool opaque_bg = cam && byte(bg.a) == 255;
  const bool whole = clip.x == 0 && clip.y == 0 && clip.w == width && clip.h == height;
  // When the view is letterboxed the clear must be black, since it is what shows in the bars.
  if (opaque_bg && whole)
    SDL_SetRenderDrawColor(renderer_, byte(bg.r), byte(bg.g), byte(bg.b), 255);
  else
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  if (cam) {
    SDL_RenderSetClipRect(renderer_, &clip);
    // The blend mode has to go back to blending straight after this fill: particles and the
    // layers' fills rely on it for their opacity.
    if (opaque_bg && !whole) {
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
      fill(view, bg);
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    } else if (!opaque_bg) {
      // A see-through background is blended over the black just cleared.
      fill(view, bg);
    }
    draw_world(world, *cam, view, extras.camera_children);
    // Lifted before the layers, which may draw over the bars too.
    SDL_RenderSetClipRect(renderer_, nullptr);
  }
  if (extras.screen_layers) draw_layers(world, width, height);
  // Ended only after the layers, as they draw text and art through the same caches.
  text_.end_frame();
  if (sized_) sized_->end_frame();
}

void Painter::draw_world(World& world, const Camera& camera, const ScreenRect& view,
                         bool camera_children) {
  WorldRect r = camera.view_rect();
  // Pixels per world unit. World y runs up and screen y down, so the view's top edge, max.y, lands
  // on view.y. For a 1600 x 900 view seeing 10 units of height around the origin, ky is 90 and y0
  // is 450, so world y 1 lands on pixel row 360.
  float kx = view.w / r.width(), ky = view.h / r.height();
  Mapping m{view.x - r.min.x * kx, view.y + r.max.y * ky, kx, ky};
  const Object* cam = &camera.object();
  auto left_out = [cam, camera_children](const Component& c) {
    if (camera_children) return false;
    // Starts at the parent, so components on the camera's own object are still drawn; only its
    // descendants are left out.
    for (const Object* p = c.object().parent(); p; p = p->parent())
      if (p == cam) return true;
    return false;
  };
  // What draws, culled to the view, then sorted: sorting order first, creation order among
  // equals.
  items_.clear();
  world.collect(sprites_);
  for (SpriteRenderer* s : sprites_) {
    if (!s->active_and_enabled() || s->sprite().empty() || left_out(*s)) continue;
    if (dynamic_cast<TileLayer*>(s)) {  // culled cell by cell when drawn
      items_.push_back({s->sorting_order(), s->serial(), s, ItemKind::Tiles, {}, {}, {}});
      continue;
    }
    const Art* art = s->art();
    // draw_sprite() uses the art without checking it, so sprites without art must be dropped here.
    if (!art) continue;
    Item it{s->sorting_order(), s->serial(), s, ItemKind::Sprite, {}, {}, {}};
    Vec2 wo, wu, wv;
    s->world_quad(wo, wu, wv);
    it.o = m.point(wo);
    it.u = m.vector(wu);
    it.v = m.vector(wv);
    const Vec2 o = it.o, u = it.u, v = it.v;
    // The quad is the corner o plus the edges u and v, possibly turned, so its bounds come from
    // all four corners. A quad that only touches the view's edge is kept.
    float min_x = std::min({o.x, o.x + u.x, o.x + v.x, o.x + u.x + v.x});
    float max_x = std::max({o.x, o.x + u.x, o.x + v.x, o.x + u.x + v.x});
    float min_y = std::min({o.y, o.y + u.y, o.y + v.y, o.y + u.y + v.y});
    float max_y = std::max({o.y, o.y + u.y, o.y + v.y, o.y + u.y + v.y});
    if (max_x < view.x || min_x > view.x + view.w || max_y < view.y || min_y > view.y + view.h)
      continue;
    items_.push_back(it);
  }
  world.collect(effects_);
  for (ParticleEffect* p : effects_)
    if (p->active_and_enabled() && p->is_playing() && !left_out(*p))
      items_.push_back({p->sorting_order(), p->serial(), p, ItemKind::Particles, {}, {}, {}});
  // The serial settles ties, since std::sort does not keep the order of equals: at equal sorting
  // order, serial 3 is drawn before serial 7 and ends up beneath it.
  std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
    return a.order != b.order ? a.order < b.order : a.serial < b.serial;
  });
  for (const Item& it : items_) {
    switch (it.kind) {
      case ItemKind::Sprite:
        draw_sprite(it);
        break;
      case ItemKind::Particles:
        draw_particles(it.component, m);
        break;
      case ItemKind::Tiles:
        draw_tiles(it.component, m, r);
        break;
    }
  }
}

void Painter::draw_sprite(const Item& it) {
  auto* s = static_cast<SpriteRenderer*>(it.component);
  const Art* art = s->art();
  Color col = times(s->color(), s->material_color());
  // Tested before texture(), so invisible art costs no upload.
  if (col.a <= 0) return;
  const Texture* tex = texture(*art);
  if (!tex) return;
  SpritePiece pieces[4];
  int n = sprite_pieces(it.o, it.u, it.v, art->width, art->height, s->texture_offset(), pieces);
  for (int i = 0; i < n; ++i) {
    const SpritePiece& p = pieces[i];
    SDL_Rect src{p.src_x, p.src_y, p.src_w, p.src_h};
    // A piece is given by its centre, SDL wants the top left corner. With a null pivot SDL turns
    // the copy about the middle of dst, so the centre holds at any angle.
    SDL_FRect dst{p.centre.x - p.width / 2, p.centre.y - p.height / 2, p.width, p.height};
    if (p.angle == 0 && !p.mirrored) {
      copy(*tex, col, &src, dst);
    } else {
      // Turned or mirrored copies go through an image with see-through corners: blend.
      tint(tex->sdl, col, false, tex->covering);
      SDL_RenderCopyExF(renderer_, tex->sdl, &src, &dst, p.angle, nullptr,
                        p.mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    }
  }
}

void Painter::draw_tiles(Component* c, const Mapping& m, const WorldRect& seen) {
  auto* layer = static_cast<TileLayer*>(c);
  const Art* art = layer->art();
  if (!art || layer->columns() <= 0) return;
  Color col = times(layer->color(), layer->material_color());
  if (col.a <= 0) return;
  const Texture* t = texture(*art);
  if (!t) return;
  SDL_Texture* tex = t->sdl;
  // Colour and opacity are the same for the whole layer and set once; only the blend mode may
  // change from tile to tile.
  SDL_SetTextureColorMod(tex, byte(col.r), byte(col.g), byte(col.b));
  SDL_SetTextureAlphaMod(tex, byte(col.a));
  const int px = layer->tile_pixels();
  // Whole tiles only: a 64 x 32 sheet of 16 pixel tiles has 4 per row and a count of 8, and
  // leftover pixels at the edges are ignored.
  const int per_row = art->width / px;
  const int count = per_row * (art->height / px);
  // Tile by tile, as copy() does for whole art: an opaque tile at full opacity is copied.
  const std::vector<bool>& opaque = opaque_tiles(*art, px);
  const bool may_skip_blending = byte(col.a) == 255;
  const Vec2 size = layer->size();
  const Vec3 origin = layer->object().position();
  const int rows = layer->rows();
  // Only the cells under the view: columns left to right, rows counted from the top.
  auto clamp_to = [](float v, int hi) { return std::clamp(int(std::floor(v)), 0, hi); };
  // The ranges are half open, and the + 1 takes in the cell cut by the far edge. With origin 0 and
  // size 1, a view from 3.5 to 10.2 gives columns 3 up to, not including, 11. Rows are flipped: of
  // 10 rows, a view top at 7.5 gives row 2, which spans heights 7 to 8.
  int c0 = clamp_to((seen.min.x - origin.x) / size.x, layer->columns());
  int c1 = clamp_to((seen.max.x - origin.x) / size.x + 1, layer->columns());
  int r0 = clamp_to(rows - (seen.max.y - origin.y) / size.y, rows);
  int r1 = clamp_to(rows - (seen.min.y - origin.y) / size.y + 1, rows);
  // Edges rounded once per line, so that neighbours meet without gaps or overlaps.
  auto edge_x = [&](int col_edge) {
    return int(std::lround(m.x0 + (origin.x + col_edge * size.x) * m.kx));
  };
  auto edge_y = [&](int row_edge) {
    return int(std::lround(m.y0 - (origin.y + (rows - row_edge) * size.y) * m.ky));
  };
  for (int row = r0; row < r1; ++row) {
    int y0 = edge_y(row), y1 = edge_y(row + 1);
    for (int col_i = c0; col_i < c1; ++col_i) {
      int32_t code = layer->cell(col_i, row);
      // A cell stores the tile's number plus one beside its flip bits, so 0 is an empty cell and
      // becomes -1. Numbers past the end of the sheet are skipped as well. A stored 6 is index 5,
      // which at 4 tiles of 16 pixels per row is read from (16, 16).
      int index = (code & kTileIndexMask) - 1;
      if (index < 0 || index >= count) continue;
      int x0 = edge_x(col_i), x1 = edge_x(col_i + 1);
      SDL_Rect src{(index % per_row) * px, (index / per_row) * px, px, px};
      SDL_Rect dst{x0, y0, x1 - x0, y1 - y0};
      const bool cover = may_skip_blending && opaque[size_t(index)];
      // The flag is shared with tint(), so it must change along with the mode or a later copy of
      // this art would blend wrongly.
      if (cover != t->covering) {
        SDL_SetTextureBlendMode(tex, cover ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        t->covering = cover;
      }
      int flip = ((code & kTileFlipX) ? SDL_FLIP_HORIZONTAL : 0) |
                 ((code & kTileFlipY) ? SDL_FLIP_VERTICAL : 0);
      if (flip == 0)
        SDL_RenderCopy(renderer_, tex, &src, &dst);
      else
        SDL_RenderCopyEx(renderer_, tex, &src, &dst, 0, nullptr, SDL_RendererFlip(flip));
    }
  }
}

// Scans the sheet's pixels once, at the first draw that needs them, and answers from the map
// afterwards.
const std::vector<bool>& Painter::opaque_tiles(const Art& art, int px) {
  auto it = opaque_tiles_.find(&art);
  if (it != opaque_tiles_.end()) return it->second;
  const int per_row = art.width / px, count = per_row * (art.height / px);
  std::vector<bool> opaque(static_cast<size_t>(std::max(count, 0)), true);
  for (int i = 0; i < count; ++i)
    for (int y = 0; y < px && opaque[size_t(i)]; ++y)
      for (int x = 0; x < px; ++x)
        if (art.pixel((i % per_row) * px + x, (i / per_row) * px + y)[3] != 255) {
          // The break ends this pixel row, and the flag, now false, ends the loop over the tile's
          // other rows.
          opaque[size_t(i)] = false;
          break;
        }
  return opaque_tiles_.emplace(&art, std::move(opaque)).first->second;
}

void Painter::draw_particles(Component* c, const Mapping& m) {
  auto* e = static_cast<ParticleEffect*>(c);
  Color col = e->color();
  float half = e->particle_size() * 0.5f;
  // Keeps the division below finite for a lifetime of 0.
  float life = std::max(e->lifetime(), 1e-6f);
  for (const ParticleEffect::Particle& q : e->particles()) {
    // The position is the square's centre. Adding half to y gives the upper edge, so a is the top
    // left corner on the screen and b the bottom right.
    Vec2 a = m.point({q.position.x - half, q.position.y + half});
    Vec2 b = m.point({q.position.x + half, q.position.y - half});
    // At age 0.45 of a 0.6 second life, 0.25 of the opacity is left. Past the end the value is
    // negative, and byte() clamps it to 0.
    float fade = 1 - q.age / life;  // fades out over its life
    SDL_SetRenderDrawColor(renderer_, byte(col.r), byte(col.g), byte(col.b), byte(col.a * fade));
    // At least one pixel each way, so particles stay visible when the view is zoomed far out.
    SDL_FRect r{a.x, a.y, std::max(b.x - a.x, 1.0f), std::max(b.y - a.y, 1.0f)};
    SDL_RenderFillRectF(renderer_, &r);
  }
}

// Draws with the renderer's current blend mode, which draw_frame() leaves at blending for the
// screen layers.
void Painter::fill(const ScreenRect& r, Color c) {
  if (c.a <= 0) return;
  SDL_SetRenderDrawColor(renderer_, byte(c.r), byte(c.g), byte(c.b), byte(c.a));
  SDL_FRect f = frect(r);
  SDL_RenderFillRectF(renderer_, &f);
}

void Painter::draw_art(const Art& art, const ScreenRect& r, Color c) {
  if (c.a <= 0) return;
  const Texture* tex = texture(art);
  if (!tex) return;
  copy(*tex, c, nullptr, frect(r));
}

void Painter::draw_text(Handle owner, std::string_view text, std::string_view font, TextAlign align,
                        int pixel_size, const ScreenRect& r, Color col, Color outline,
                        int outline_px) {
  // A fully transparent outline asks for no rim, whatever outline_px says.
  const int rim = outline.a > 0 ? outline_px : 0;
  const TextCache::Text* t = text_.get(owner, text, font, align, pixel_size, int(r.w), rim);
  if (!t) return;
  float x = r.x;
  // An 80 wide text in a rectangle at x 100, 200 wide, starts at 160 when centred and at 220 when
  // aligned right.
  if (align == TextAlign::Center) x = r.x + (r.w - t->width) / 2;
  if (align == TextAlign::Right) x = r.x + r.w - t->width;
  float y = r.y + (r.h - t->height) / 2;
  // Whole pixels keep glyphs crisp.
  SDL_Rect dst{int(std::lround(x)), int(std::lround(y)), t->width, t->height};
  if (t->rim_texture) {
    // The letters grown all round, in the outline's colour, beneath the letters themselves.
    SDL_SetTextureColorMod(t->rim_texture, byte(outline.r), byte(outline.g), byte(outline.b));
    // Multiplied by the text's own opacity so that rim and letters fade together: 0.8 at half
    // opacity gives 0.4.
    SDL_SetTextureAlphaMod(t->rim_texture, byte(outline.a * col.a));
    // The rim's image is larger by rim on every side: for an 80 x 20 text and a rim of 2, it is 84
    // x 24 and starts 2 pixels further up and left.
    SDL_Rect around{dst.x - t->rim, dst.y - t->rim, dst.w + 2 * t->rim, dst.h + 2 * t->rim};
    SDL_RenderCopy(renderer_, t->rim_texture, nullptr, &around);
  }
  SDL_SetTextureColorMod(t->texture, byte(col.r), byte(col.g), byte(col.b));
  SDL_SetTextureAlphaMod(t->texture, byte(col.a));
  SDL_RenderCopy(renderer_, t->texture, nullptr, &dst);
}

ArtLibrary& Painter::art() {
  return presentation_.art();
}

// Layers draw in the order of the world's systems, so a later one covers an earlier one.
void Painter::draw_layers(World& world, int width, int height) {
  for (auto& system : world.systems())
    if (auto* layer = dynamic_cast<ScreenLayer*>(system.get()))
      layer->draw_layer(*this, world, width, height);
}

}  // namespace engine
