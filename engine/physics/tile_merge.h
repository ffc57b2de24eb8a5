#pragma once
// Merging a grid of solid cells into few rectangles, one collider box each. Tile maps drawn as
// text (TileMap) and maps drawn in an editor share it.

#include <vector>

namespace engine {

// A rectangle of cells: the top-left cell and the size, in cells.
struct TileRect {
  int column = 0, row = 0, columns = 0, rows = 0;
};

// solid holds columns x rows cells row by row from the top. Greedy: the widest run from the first
// free solid cell, then as many rows down as the whole run stays solid. Long top surfaces keep
// characters from catching on seams.
std::vector<TileRect> merge_solid_cells(const std::vector<bool>& solid, int columns);

}  // namespace engine
