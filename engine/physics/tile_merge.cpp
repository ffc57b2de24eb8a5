#include "engine/physics/tile_merge.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace engine {

std::vector<TileRect> merge_solid_cells(const std::vector<bool>& solid, int columns) {
  std::vector<TileRect> rects;
  if (columns <= 0) return rects;
  const size_t width = static_cast<size_t>(columns);
  const size_t rows = solid.size() / width;
  // One byte a cell, 1 while it is solid and in no rectangle yet: maps of millions of cells are
  // merged in one pass over bytes rather than bits.
  std::vector<uint8_t> free(rows * width);
  for (size_t i = 0; i < free.size(); ++i) free[i] = solid[i];
  for (size_t r = 0; r < rows; ++r) {
    uint8_t* row = free.data() + r * width;
    for (size_t c = 0; c < width; ++c) {
      if (!row[c]) continue;
      size_t w = 1;
      while (c + w < width && row[c + w]) ++w;
      size_t h = 1;
      for (; r + h < rows; ++h) {
        const uint8_t* below = row + h * width;
        size_t x = c;
        while (x < c + w && below[x]) ++x;
        if (x < c + w) break;
      }
      for (size_t y = 0; y < h; ++y) std::fill_n(row + y * width + c, w, uint8_t(0));
      rects.push_back({int(c), int(r), int(w), int(h)});
      c += w - 1;
    }
  }
  return rects;
}

}  // namespace engine
