#pragma once
// Turns a sprite's rectangle on the screen into rectangles a 2D renderer can draw: a centre,
// a size, a rotation and a mirror flag each, with the part of the texture they show. A texture
// offset wraps the texture around inside the sprite, which splits it into up to four pieces.

#include "engine/base/math.h"

namespace engine {

struct SpritePiece {
  Vec2 centre;  // screen pixels
  float width = 0, height = 0;
  float angle = 0;        // degrees, clockwise on the screen
  bool mirrored = false;  // texture flipped left to right inside the rectangle
  int src_x = 0, src_y = 0, src_w = 0, src_h = 0;  // texels, y down
};

// origin: the sprite's bottom-left corner on the screen (pixels, y down); u: along its width;
// v: along its height. offset: texture offset in texture sizes (x along u, y along v). Writes
// up to four pieces into out and returns how many.
int sprite_pieces(Vec2 origin, Vec2 u, Vec2 v, int texture_width, int texture_height, Vec2 offset,
                  SpritePiece out[4]);

}  // namespace engine
