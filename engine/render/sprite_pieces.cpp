#include "engine/render/sprite_pieces.h"

#include <cmath>

namespace engine {

namespace {

struct Span {
  float from, to;          // along the sprite, 0 to 1
  float tex_from, tex_to;  // along the texture, 0 to 1
};

// Sampling at s + offset (wrapped): one span, or two when the wrap falls inside the sprite.
int spans(float offset, Span out[2]) {
  float f = offset - std::floor(offset);
  if (f <= 0 || f >= 1) {
    out[0] = {0, 1, 0, 1};
    return 1;
  }
  out[0] = {0, 1 - f, f, 1};
  out[1] = {1 - f, 1, 0, f};
  return 2;
}

float length(Vec2 a) {
  return std::sqrt(a.x * a.x + a.y * a.y);
}

}  // namespace

int sprite_pieces(Vec2 origin, Vec2 u, Vec2 v, int tw, int th, Vec2 offset, SpritePiece out[4]) {
  // On a y-down screen an unmirrored sprite turns clockwise from u to v.
  bool mirrored = u.x * v.y - u.y * v.x > 0;
  Vec2 axis = mirrored ? u * -1.0f : u;
  float angle = std::atan2(axis.y, axis.x) / kDegToRad;
  if (std::fabs(angle) < 1e-3f) angle = 0;
  float ulen = length(u), vlen = length(v);

  Span xs[2], ys[2];
  int nx = spans(offset.x, xs), ny = spans(offset.y, ys);
  int n = 0;
  for (int j = 0; j < ny; ++j)
    for (int i = 0; i < nx; ++i) {
      const Span& sx = xs[i];
      const Span& sy = ys[j];
      SpritePiece& p = out[n];
      p.centre = origin + u * ((sx.from + sx.to) * 0.5f) + v * ((sy.from + sy.to) * 0.5f);
      p.width = ulen * (sx.to - sx.from);
      p.height = vlen * (sy.to - sy.from);
      p.angle = angle;
      p.mirrored = mirrored;
      int x0 = int(std::lround(sx.tex_from * tw)), x1 = int(std::lround(sx.tex_to * tw));
      // Texture rows run top down while v runs up the sprite.
      int y0 = int(std::lround((1 - sy.tex_to) * th)),
          y1 = int(std::lround((1 - sy.tex_from) * th));
      p.src_x = x0;
      p.src_y = y0;
      p.src_w = x1 - x0;
      p.src_h = y1 - y0;
      if (p.src_w > 0 && p.src_h > 0 && p.width > 0 && p.height > 0) ++n;
    }
  return n;
}

}  // namespace engine
