#pragma once
// A grid of tiles cut from one sheet of art, drawn as one layer. Class "TileLayer".
//
// It is a sprite renderer whose art is the tile sheet: the sheet's colour, material colour and
// sorting order work as a sprite's do (a false wall that fades out is a tile layer fading its
// colour), and size is the world size of one tile. The grid's bottom-left corner lies at the
// object's position; it is drawn neither rotated nor scaled. Drawing touches only the tiles in
// the camera's view.
//
// A cell holds 0 for no tile, or the tile's index in the sheet plus one (the sheet read row by
// row, tileSize pixels a tile), with kTileFlipX and kTileFlipY for mirrored tiles. Rows run from
// the top. A sheet that is not a whole number of tiles, or a cell naming a tile the sheet lacks,
// stops the load.

#include <cstdint>
#include <vector>

#include "engine/render/sprite_renderer.h"

namespace engine {

constexpr int32_t kTileFlipX = 1 << 28;
constexpr int32_t kTileFlipY = 1 << 29;
constexpr int32_t kTileIndexMask = (1 << 24) - 1;

class TileLayer : public SpriteRenderer {
 public:
  int columns() const { return columns_; }
  int rows() const { return columns_ > 0 ? static_cast<int>(tiles_.size()) / columns_ : 0; }
  // The cell at column, row (row 0 at the top); 0 outside the grid.
  int32_t cell(int column, int row) const {
    if (column < 0 || row < 0 || column >= columns_ || row >= rows()) return 0;
    return tiles_[static_cast<size_t>(row) * static_cast<size_t>(columns_) + column];
  }
  // Pixels a side of one tile in the sheet.
  int tile_pixels() const { return tile_size_; }

  void check_fields(FieldCheck& check) const;
  static void describe(ClassBuilder<TileLayer>& c);

 private:
  int32_t columns_ = 0;
  std::vector<int32_t> tiles_;
  int32_t tile_size_ = 16;
};

}  // namespace engine
