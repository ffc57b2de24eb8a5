#pragma once
// Art kept already scaled to the sizes it is drawn at, for SDL's software renderer. There a
// scaled copy costs several times a plain one, and a scaled copy that reaches past the edge of
// the screen (a parallax background, always) is first scaled whole into a scratch image, every
// frame. Kept copies also know which of their blocks are fully see-through: those are not drawn
// at all, which is most of a ring or a button icon. Engine-internal.

#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

#include <SDL.h>

namespace engine {

struct Art;

struct SizedCopy {
  SDL_Texture* sdl = nullptr;
  bool opaque = false;          // every pixel of the scaled art is fully opaque
  bool covering = false;        // its blend mode is set to copy, not blend
  std::vector<SDL_Rect> parts;  // what is not see-through, in the copy's pixels
  uint64_t last_frame = 0;
};

class SizedCopies {
 public:
  explicit SizedCopies(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~SizedCopies();
  SizedCopies(const SizedCopies&) = delete;
  SizedCopies& operator=(const SizedCopies&) = delete;

  // The src part of art scaled to w x h, made at first use; nullptr when it would be too large
  // to keep or SDL could not make it (draw it scaled then).
  SizedCopy* get(const Art& art, const SDL_Rect& src, int w, int h);
  // Frees the copies that were not drawn for a while.
  void end_frame();

 private:
  using Key = std::tuple<const Art*, int, int, int, int, int, int>;

  SDL_Renderer* renderer_;
  std::map<Key, SizedCopy> copies_;
  uint64_t frame_ = 0;
};

// The blocks of a w x h RGBA image (rows pitch bytes apart) that hold a pixel that is not fully
// see-through, merged into few rectangles: runs along each row of blocks, and runs that repeat
// in the next row of blocks grown down into it.
std::vector<SDL_Rect> visible_parts(const uint8_t* rgba, int pitch, int w, int h, int block);

}  // namespace engine
