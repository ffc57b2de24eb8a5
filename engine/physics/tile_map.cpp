/*
 * Turns rows of text into a grid of kind numbers and a list of merged solid rectangles.
 * read_layout does the parsing twice over: for check_shape, which wants the faults, and for
 * prepare_shape, which drops them and stores the result. The accessors and build_shapes read that
 * stored result, so they reflect the text only after prepare_shape. Rows count down from the top
 * while y grows upward, so each conversion to units flips the row.
 */
#include "engine/physics/tile_map.h"

#include <algorithm>
#include <cmath>

namespace engine {

void TileMap::describe(ClassBuilder<TileMap>& c) {
  describe_collider(c);
  c.field("rows", &TileMap::rows_);
  c.field("tileSize", &TileMap::tile_size_);
  c.field("legend", &TileMap::legend_);
}

bool TileMap::kind_is_solid(int kind) const {
  // Empty cells and cells outside the map have kind -1, which the range test turns into not solid.
  return kind >= 0 && kind < static_cast<int>(solid_kind_.size()) &&
         solid_kind_[static_cast<size_t>(kind)];
}

int TileMap::kind_at(int column, int row) const {
  if (column < 0 || column >= columns_ || row < 0 || row >= row_count()) return -1;
  return cells_[static_cast<size_t>(row * columns_ + column)];
}

bool TileMap::solid_at(int column, int row) const {
  return kind_is_solid(kind_at(column, row));
}

Vec2 TileMap::cell_center(int column, int row) const {
  // With 3 rows and tile size 1, row 0 has its centre at y 2.5 and row 2 at 0.5, before the
  // offset.
  return Vec2{(column + 0.5f) * tile_size_, (row_count() - row - 0.5f) * tile_size_} + offset_;
}

void TileMap::read_legend(FieldCheck& check, Layout& layout, std::vector<int>& kind_of_char) const {
  for (size_t i = 0; i < legend_.size(); ++i) {
    const std::string& e = legend_[i];
    std::string field = "legend[" + std::to_string(i) + "]";
    // Only the second character is taken as the separator, so '=' can itself be a tile, as in
    // "==solid:bridge". A space cannot be named, while '.' can.
    if (e.size() < 3 || e[1] != '=' || e[0] == ' ') {
      check.error(field,
                  "expected \"<char>=<kind>\" or \"<char>=solid:<kind>\", got \"" + e + "\"");
      continue;
    }
    // Without the unsigned cast, bytes above 127 could become negative indexes into the 256-entry
    // table.
    unsigned char ch = static_cast<unsigned char>(e[0]);
    std::string kind = e.substr(2);
    bool solid = kind.rfind("solid:", 0) == 0;
    if (solid) kind = kind.substr(6);
    if (kind.empty()) {
      check.error(field, "the tile kind is empty in \"" + e + "\"");
      continue;
    }
    if (kind_of_char[ch] >= 0) {
      check.error(field, std::string("the character '") + e[0] + "' is given twice");
      continue;
    }
    auto it = std::find(layout.kinds.begin(), layout.kinds.end(), kind);
    int k = static_cast<int>(it - layout.kinds.begin());
    // A kind's number is its place in kinds, and solid_kind grows in step with it. Several
    // characters may share a kind, and so a number, provided they agree on solidity.
    if (it == layout.kinds.end()) {
      layout.kinds.push_back(kind);
      layout.solid_kind.push_back(solid);
    } else if (layout.solid_kind[static_cast<size_t>(k)] != solid) {
      check.error(field, "the kind \"" + kind + "\" is solid in one entry and not in another");
      continue;
    }
    kind_of_char[ch] = k;
  }
}

TileMap::Layout TileMap::read_layout(FieldCheck& check) const {
  Layout layout;
  std::vector<int> kind_of_char(256, -1);
  read_legend(check, layout, kind_of_char);
  for (const std::string& r : rows_)
    layout.columns = std::max(layout.columns, static_cast<int>(r.size()));
  // The longest row sets the width. Shorter rows are filled with empty cells on the right: "##" in
  // a map 6 wide leaves columns 2 to 5 at -1.
  layout.cells.assign(rows_.size() * static_cast<size_t>(layout.columns), -1);
  std::vector<bool> told(256, false);
  for (size_t r = 0; r < rows_.size(); ++r)
    for (size_t c = 0; c < rows_[r].size(); ++c) {
      unsigned char ch = static_cast<unsigned char>(rows_[r][c]);
      int k = kind_of_char[ch];
      // Each unknown character is reported once, where it first occurs; its cells stay -1.
      if (k < 0 && ch != ' ' && ch != '.' && !told[ch]) {
        told[ch] = true;
        check.error("rows", std::string("the character '") + rows_[r][c] + "' in row " +
                                std::to_string(r) + ", column " + std::to_string(c) +
                                " is not in the legend");
      }
      layout.cells[r * static_cast<size_t>(layout.columns) + c] = k;
    }
  return layout;
}

void TileMap::check_shape(FieldCheck& check) const {
  // The longer side of the map, in tiles, decides the extent: 10 columns by 4 rows at tile size 2
  // reach 20 units. The minimum of 1 keeps the tile size itself checked when there are no rows.
  size_t cells = std::max(rows_.size(), size_t(1));
  for (const std::string& r : rows_) cells = std::max(cells, r.size());
  if (!(tile_size_ > 0 && tile_size_ * float(cells) < kMaxShapeExtent))
    check.error("tileSize",
                "expected a size above 0 that keeps the map within a million units, got " +
                    number_text(tile_size_));
  read_layout(check);
}

void TileMap::prepare_shape() {
  FieldCheck ignored{std::filesystem::path()};  // checked already
  Layout layout = read_layout(ignored);
  columns_ = layout.columns;
  kinds_ = std::move(layout.kinds);
  solid_kind_ = std::move(layout.solid_kind);
  cells_ = std::move(layout.cells);
  std::vector<bool> solid(cells_.size());
  // kind_is_solid reads solid_kind_, so the new layout has to be stored before this loop.
  for (size_t i = 0; i < cells_.size(); ++i) solid[i] = kind_is_solid(cells_[i]);
  rects_ = merge_solid_cells(solid, columns_);
}

void TileMap::build_shapes(ShapeSink& sink) const {
  int rows = row_count();
  for (const TileRect& t : rects_) {
    float x0 = t.column * tile_size_ + offset_.x;
    float x1 = (t.column + t.columns) * tile_size_ + offset_.x;
    // In a map of 3 rows with tile size 1, a rectangle at row 1 that is 2 rows high runs from y 0
    // to y 2.
    float y1 = (rows - t.row) * tile_size_ + offset_.y;
    float y0 = (rows - t.row - t.rows) * tile_size_ + offset_.y;
    Vec2 corners[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    sink.polygon(corners, 4);
  }
}

}  // namespace engine
