/*
 * Covers the solid cells with rectangles that never overlap. Scanning from the top left, it widens
 * each free solid cell to the right first, then extends that full width downward.
 */
#include "engine/physics/tile_merge.h"

#include <cstddef>

namespace engine {

std::vector<TileRect> merge_solid_cells(const std::vector<bool>& solid, int columns) {
  std::vector<TileRect> rects;
  // Also keeps the division below from dividing by zero.
  if (columns <= 0) return rects;
  int rows = static_cast<int>(solid.size() / static_cast<size_t>(columns));
  std::vector<bool> used(solid.size(), false);
  auto at = [&](int c, int r) { return static_cast<size_t>(r) * static_cast<size_t>(columns) + c; };
  auto free_solid = [&](int c, int r) { return solid[at(c, r)] && !used[at(c, r)]; };
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) {
      if (!free_solid(c, r)) continue;
      int w = 1;
      while (c + w < columns && free_solid(c + w, r)) ++w;
      int h = 1;
      for (; r + h < rows; ++h) {
        bool full = true;
        // One missing cell ends the growth: "###" above "##." gives a 3 x 1 and a 2 x 1 rectangle.
        for (int x = c; x < c + w && full; ++x) full = free_solid(x, r + h);
        if (!full) break;
      }
      for (int y = r; y < r + h; ++y)
        for (int x = c; x < c + w; ++x) used[at(x, y)] = true;
      rects.push_back({c, r, w, h});
    }
  return rects;
}

}  // namespace engine
