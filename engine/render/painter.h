#pragma once
// Draws a world's frame with an SDL renderer: the main camera's view of the sprites and
// particles (letterboxed to the camera's aspect), then the world's screen layers over the whole
// screen (the interface, the on-screen controls). Windows and screenshots share it.
// Engine-internal.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/screen_rect.h"
#include "engine/render/text_cache.h"

struct SDL_FRect;
struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

struct Art;
class ArtLibrary;
class Camera;
class Component;
class ParticleEffect;
class Presentation;
class SizedCopies;
class SpriteRenderer;
struct WorldRect;
class World;

// The part of a width x height screen that shows the game view of that aspect, centred, with
// bars on the two other sides.
ScreenRect letterbox(int width, int height, float aspect);

class Painter {
 public:
  // The renderer must outlive the painter.
  Painter(SDL_Renderer* renderer, Presentation& presentation,
          const std::filesystem::path& data_dir);
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  // What a frame shows besides the world: pictures of a whole level leave both out.
  struct Extras {
    bool screen_layers = true;    // the interface and the on-screen controls
    bool camera_children = true;  // what rides on the camera (the parallax backgrounds)
  };
  // Draws a whole frame of width x height pixels (the caller presents it).
  void draw_frame(World& world, int width, int height, Extras extras);
  void draw_frame(World& world, int width, int height) { draw_frame(world, width, height, {}); }

  // --- for screen layers, in screen pixels ---
  // The world's art, by name.
  ArtLibrary& art();
  // A rectangle of colour c, blended.
  void fill(const ScreenRect& r, Color c);
  // The art stretched over r, tinted by c (its alpha is the opacity).
  void draw_art(const Art& art, const ScreenRect& r, Color c);
  // A text of owner at pixel_size in the font (empty: the system's), wrapped at r's width,
  // aligned across r and centred down it, at whole pixels. An outline colour with some opacity
  // draws a rim of outline_px pixels around every letter first, so that the text reads over a
  // busy picture.
  void draw_text(Handle owner, std::string_view text, std::string_view font, TextAlign align,
                 int pixel_size, const ScreenRect& r, Color c, Color outline = {0, 0, 0, 0},
                 int outline_px = 0);

 private:
  enum class ItemKind { Sprite, Particles, Tiles };
  struct Item {
    int order;
    uint64_t serial;
    Component* component;
    ItemKind kind;
    Vec2 o, u, v;  // sprites: the drawn quad in screen pixels (see SpriteRenderer::world_quad)
  };
  struct Texture {
    SDL_Texture* sdl = nullptr;
    const Art* art = nullptr;
    bool opaque = false;            // every pixel of the art is fully opaque
    mutable bool covering = false;  // its blend mode is set to copy, not blend
  };
  struct Mapping {  // world units to screen pixels
    float x0, y0, kx, ky;
    Vec2 point(Vec2 p) const { return {x0 + p.x * kx, y0 - p.y * ky}; }
    Vec2 vector(Vec2 v) const { return {v.x * kx, -v.y * ky}; }
  };

  // The art's texture, made at first use; nullptr when SDL could not make it.
  const Texture* texture(const Art& art);
  // Copies (part of) a texture tinted by c: without blending when that gives the same pixels.
  void copy(const Texture& t, Color c, const SDL_Rect* src, const SDL_FRect& dst);
  void draw_world(World& world, const Camera& camera, const ScreenRect& view, bool camera_children);
  void draw_sprite(const Item& sprite);
  void draw_tiles(Component* layer, const Mapping& m, const WorldRect& seen);
  void draw_particles(Component* effect, const Mapping& m);
  void draw_layers(World& world, int width, int height);

  SDL_Renderer* renderer_;
  Presentation& presentation_;
  TextCache text_;
  std::unordered_map<const Art*, Texture> textures_;
  // On the software renderer only: art scaled once to the sizes it is drawn at.
  std::unique_ptr<SizedCopies> sized_;
  // Per tile sheet, which tiles have no see-through pixel: those are copied without blending,
  // which the software renderer does several times faster.
  std::unordered_map<const Art*, std::vector<bool>> opaque_tiles_;
  const std::vector<bool>& opaque_tiles(const Art& art, int tile_pixels);
  // Kept between frames to spare allocations.
  std::vector<Item> items_;
  std::vector<SpriteRenderer*> sprites_;
  std::vector<ParticleEffect*> effects_;
};

}  // namespace engine
