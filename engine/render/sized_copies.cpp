/*
 * Builds and caches textures of art already scaled to the size wanted. A request either finds its
 * copy and stamps it with the current frame, or scales the pixels in memory, uploads them and
 * records which parts are visible. end_frame advances the frame count and now and then frees
 * copies with old stamps, so a pointer from get must not be kept past it.
 */
#include "engine/render/sized_copies.h"

#include <algorithm>

#include "engine/render/sprite_art.h"

namespace engine {

namespace {

// A full-screen background at 2560x1440 still fits; larger copies are drawn scaled each frame.
constexpr int64_t kMostPixels = int64_t(4096) * 2048;
// Side of the tested blocks in pixels: smaller ones would trim see-through areas more closely but
// give more rectangles to draw.
constexpr int kBlock = 16;
// Copies drawn in none of the last this many frames are let go.
constexpr uint64_t kKeptFrames = 120;

}  // namespace

std::vector<SDL_Rect> visible_parts(const uint8_t* rgba, int pitch, int w, int h, int block) {
  std::vector<SDL_Rect> out;
  std::vector<size_t> open, next;  // rectangles of out reaching the row of blocks above
  // Rounded up so a partial block counts: 40 pixels in blocks of 16 make 3 columns, the last 8
  // pixels wide.
  const int columns = (w + block - 1) / block;
  std::vector<char> seen(size_t(std::max(columns, 0)));
  for (int y0 = 0; y0 < h; y0 += block) {
    const int y1 = std::min(h, y0 + block);
    std::fill(seen.begin(), seen.end(), 0);
    for (int y = y0; y < y1; ++y) {
      const uint8_t* row = rgba + size_t(y) * size_t(pitch);
      for (int x = 0; x < w; ++x)
        if (row[4 * x + 3] != 0) seen[size_t(x / block)] = 1;
    }
    next.clear();
    for (int c = 0; c < columns;) {
      if (!seen[size_t(c)]) {
        ++c;
        continue;
      }
      int end = c;
      while (end < columns && seen[size_t(end)]) ++end;
      const int x0 = c * block, x1 = std::min(w, end * block);
      // Only a run with the same left edge and width extends a rectangle from above; any other
      // shape starts a new one, so rectangles never overlap.
      auto same = std::find_if(open.begin(), open.end(),
                               [&](size_t i) { return out[i].x == x0 && out[i].w == x1 - x0; });
      if (same != open.end()) {
        out[*same].h = y1 - out[*same].y;
        next.push_back(*same);
      } else {
        out.push_back({x0, y0, x1 - x0, y1 - y0});
        next.push_back(out.size() - 1);
      }
      c = end;
    }
    // Rectangles not continued in this row drop out here and cannot grow again, even if the same
    // run returns after a gap.
    open.swap(next);
  }
  return out;
}

// Textures belong to their renderer, so this must run while the renderer still exists.
SizedCopies::~SizedCopies() {
  for (auto& [key, copy] : copies_)
    if (copy.sdl) SDL_DestroyTexture(copy.sdl);
}

SizedCopy* SizedCopies::get(const Art& art, const SDL_Rect& src, int w, int h) {
  // Art is known by its address alone: it must stay in place with unchanged pixels while copies of
  // it are kept.
  const Key key{&art, src.x, src.y, src.w, src.h, w, h};
  auto it = copies_.find(key);
  if (it != copies_.end()) {
    it->second.last_frame = frame_;
    return &it->second;
  }
  // Multiplied in 64 bits so that huge sizes cannot overflow before the comparison. Refusals are
  // not cached; the next request tests again.
  if (w <= 0 || h <= 0 || int64_t(w) * h > kMostPixels) return nullptr;
  if (src.x < 0 || src.y < 0 || src.w <= 0 || src.h <= 0 || src.x + src.w > art.width ||
      src.y + src.h > art.height)
    return nullptr;
  // Scaled by SDL itself, so the kept copy samples the art as a scaled copy would.
  SDL_Surface* from =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(art.rgba.data()), art.width,
                                         art.height, 32, art.width * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_Surface* to = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  SizedCopy copy;
  if (from && to) {
    // Without blending, the alpha values are copied as they are instead of being mixed into the
    // empty target.
    SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_NONE);
    SDL_Rect s = src, d{0, 0, w, h};
    if (SDL_BlitScaled(from, &s, to, &d) == 0)
      copy.sdl =
          SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
  }
  if (copy.sdl) {
    SDL_LockSurface(to);
    const auto* px = static_cast<const uint8_t*>(to->pixels);
    SDL_UpdateTexture(copy.sdl, nullptr, px, to->pitch);
    SDL_SetTextureBlendMode(copy.sdl, SDL_BLENDMODE_BLEND);
    copy.opaque = true;
    for (int y = 0; y < h && copy.opaque; ++y)
      for (int x = 0; x < w; ++x)
        if (px[size_t(y) * size_t(to->pitch) + 4 * size_t(x) + 3] != 255) {
          copy.opaque = false;
          break;
        }
    copy.parts = copy.opaque ? std::vector<SDL_Rect>{{0, 0, w, h}}
                             : visible_parts(px, to->pitch, w, h, kBlock);
    SDL_UnlockSurface(to);
  }
  // Freeing from leaves the art intact, as that surface only borrows its pixels.
  if (to) SDL_FreeSurface(to);
  if (from) SDL_FreeSurface(from);
  if (!copy.sdl) return nullptr;
  copy.last_frame = frame_;
  // Map entries do not move when others are added or erased, so the returned pointer holds until
  // this copy itself is freed.
  return &copies_.emplace(key, std::move(copy)).first->second;
}

void SizedCopies::end_frame() {
  ++frame_;
  // Sweeping every 60 frames means an unused copy lasts 121 to 180 frames: one last used in frame
  // 60 passes the sweep at 180 and goes at 240.
  if (frame_ % 60 != 0) return;
  for (auto it = copies_.begin(); it != copies_.end();) {
    if (it->second.last_frame + kKeptFrames < frame_) {
      SDL_DestroyTexture(it->second.sdl);
      it = copies_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
