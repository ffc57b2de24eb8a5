#pragma once
// Level geometry as rows of text. Each character is a tile; the legend says what it is:
//
//   { "class": "TileMap", "tileSize": 1,
//     "legend": ["#=solid:ground", "==solid:bridge", "~=grass"],
//     "rows": ["      ", "  ##  ", "######"] }
//
// A legend entry is "<char>=<kind>" for a tile that is only drawn, or "<char>=solid:<kind>" for
// one that collides. Spaces and '.' are empty unless the legend names them; any other character
// must be in the legend. Row 0 is the top; the map's bottom-left corner lies at the object's
// position (plus offset). Solid tiles are merged into few rectangles (merge_solid_cells), one box
// each, on the object's layer.
//
// The drawing side reads the cells and kinds through the accessors below.

#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/tile_merge.h"

namespace engine {

class TileMap : public Collider {
 public:
  static void describe(ClassBuilder<TileMap>& c);

  int columns() const { return columns_; }
  int row_count() const { return static_cast<int>(cells_.size()) / (columns_ ? columns_ : 1); }
  float tile_size() const { return tile_size_; }
  // Tile kinds named by the legend, in legend order.
  const std::vector<std::string>& kinds() const { return kinds_; }
  bool kind_is_solid(int kind) const;
  // The kind of a cell (row 0 at the top), or -1 when empty or outside the map.
  int kind_at(int column, int row) const;
  bool solid_at(int column, int row) const;
  // Centre of a cell in the object's local units.
  Vec2 cell_center(int column, int row) const;
  // The merged solid rectangles that became colliders.
  const std::vector<TileRect>& solid_rects() const { return rects_; }

  void build_shapes(ShapeSink& sink) const override;

 protected:
  void check_shape(FieldCheck& check) const override;
  void prepare_shape() override;

 private:
  // What the legend and the rows say.
  struct Layout {
    int columns = 0;
    std::vector<std::string> kinds;
    std::vector<bool> solid_kind;
    std::vector<int> cells;
  };
  // Reads the legend and the rows, noting every fault; what cannot be read is left out.
  Layout read_layout(FieldCheck& check) const;
  void read_legend(FieldCheck& check, Layout& layout, std::vector<int>& kind_of_char) const;

  std::vector<std::string> rows_;
  float tile_size_ = 1;
  std::vector<std::string> legend_;

  int columns_ = 0;
  std::vector<std::string> kinds_;
  std::vector<bool> solid_kind_;
  std::vector<int> cells_;  // row by row from the top; -1 empty
  std::vector<TileRect> rects_;
};

}  // namespace engine
