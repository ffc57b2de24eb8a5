/*
 * Renders a world's frames into an SDL surface in memory and hands the result out as an Art or a
 * PNG. The constructor builds surface, software renderer and Painter in that order, each resting
 * on the one before, and teardown runs backwards. draw fills the surface; pixels and save_png read
 * what the last draw left there.
 */
#include "engine/render/offscreen.h"

#include <SDL.h>

#include <cstring>
#include <stdexcept>
#include <string>

#include "engine/base/log.h"
#include "engine/render/painter.h"
#include "engine/render/png_file.h"
#include "engine/render/presentation_system.h"
#include "engine/scene/world.h"

namespace engine {

struct OffscreenCanvas::Sdl {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  // Either pointer may still be null when the constructor throws halfway. The renderer draws into
  // the surface, so it goes first.
  ~Sdl() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
  }
};

OffscreenCanvas::OffscreenCanvas(World& world, int width, int height)
    : world_(world), sdl_(std::make_unique<Sdl>()) {
  Presentation* p = presentation(world);
  if (!p) throw std::runtime_error("this world has no presentation system to draw with");
  sdl_->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!sdl_->surface)
    throw std::runtime_error(std::string("no image to draw on: ") + SDL_GetError());
  sdl_->renderer = SDL_CreateSoftwareRenderer(sdl_->surface);
  if (!sdl_->renderer)
    throw std::runtime_error(std::string("no software renderer: ") + SDL_GetError());
  painter_ = std::make_unique<Painter>(sdl_->renderer, *p, world.data_dir());
}

OffscreenCanvas::~OffscreenCanvas() {
  painter_.reset();  // its textures belong to the renderer
}

void OffscreenCanvas::draw(bool level_picture) {
  Painter::Extras extras;
  extras.screen_layers = extras.camera_children = !level_picture;
  painter_->draw_frame(world_, sdl_->surface->w, sdl_->surface->h, extras);
  // SDL may queue draw calls; without the flush, pixels could copy a surface that lacks the last
  // of them.
  SDL_RenderFlush(sdl_->renderer);
}

Art OffscreenCanvas::pixels() const {
  Art a;
  SDL_Surface* s = sdl_->surface;
  a.width = s->w;
  a.height = s->h;
  a.rgba.resize(static_cast<size_t>(a.width) * a.height * 4);
  SDL_LockSurface(s);
  // Row by row, since the surface's pitch may be wider than width * 4 bytes.
  for (int y = 0; y < a.height; ++y)
    std::memcpy(a.pixel(0, y), static_cast<uint8_t*>(s->pixels) + y * s->pitch,
                static_cast<size_t>(a.width) * 4);
  SDL_UnlockSurface(s);
  return a;
}

bool OffscreenCanvas::save_png(const std::filesystem::path& file) const {
  return engine::save_png(pixels(), file);
}

}  // namespace engine
