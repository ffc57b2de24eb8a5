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
  return Vec2{(column + 0.5f) * tile_size_, (row_count() - row - 0.5f) * tile_size_} + offset_;
}

bool TileMap::read_legend(std::vector<int>& kind_of_char) {
  bool ok = true;
  for (size_t i = 0; i < legend_.size(); ++i) {
    const std::string& e = legend_[i];
    std::string field = "legend[" + std::to_string(i) + "]";
    if (e.size() < 3 || e[1] != '=' || e[0] == ' ') {
      report(field, "expected \"<char>=<kind>\" or \"<char>=solid:<kind>\", got \"" + e + "\"");
      ok = false;
      continue;
    }
    unsigned char ch = static_cast<unsigned char>(e[0]);
    std::string kind = e.substr(2);
    bool solid = kind.rfind("solid:", 0) == 0;
    if (solid) kind = kind.substr(6);
    if (kind.empty()) {
      report(field, "the tile kind is empty in \"" + e + "\"");
      ok = false;
      continue;
    }
    if (kind_of_char[ch] >= 0) {
      report(field, std::string("the character '") + e[0] + "' is given twice");
      ok = false;
      continue;
    }
    auto it = std::find(kinds_.begin(), kinds_.end(), kind);
    int k = static_cast<int>(it - kinds_.begin());
    if (it == kinds_.end()) {
      kinds_.push_back(kind);
      solid_kind_.push_back(solid);
    } else if (solid_kind_[static_cast<size_t>(k)] != solid) {
      report(field, "the kind \"" + kind + "\" is solid in one entry and not in another");
      ok = false;
      continue;
    }
    kind_of_char[ch] = k;
  }
  return ok;
}

bool TileMap::check_shape() {
  kinds_.clear();
  solid_kind_.clear();
  cells_.clear();
  rects_.clear();
  columns_ = 0;
  if (!(tile_size_ > 0 && std::isfinite(tile_size_))) {
    report("tileSize", "expected a size above 0, got " + std::to_string(tile_size_));
    return false;
  }
  std::vector<int> kind_of_char(256, -1);
  read_legend(kind_of_char);
  for (const std::string& r : rows_) columns_ = std::max(columns_, static_cast<int>(r.size()));
  cells_.assign(rows_.size() * static_cast<size_t>(columns_), -1);
  std::vector<bool> told(256, false);
  for (size_t r = 0; r < rows_.size(); ++r)
    for (size_t c = 0; c < rows_[r].size(); ++c) {
      unsigned char ch = static_cast<unsigned char>(rows_[r][c]);
      int k = kind_of_char[ch];
      if (k < 0 && ch != ' ' && ch != '.' && !told[ch]) {
        told[ch] = true;
        report("rows", std::string("the character '") + rows_[r][c] + "' in row " +
                           std::to_string(r) + ", column " + std::to_string(c) +
                           " is not in the legend; left empty");
      }
      cells_[r * static_cast<size_t>(columns_) + c] = k;
    }
  merge();
  return true;
}

void TileMap::merge() {
  // Greedy: the widest run from the first free solid cell, then as many rows down as the
  // whole run stays solid. Long top surfaces keep characters from catching on seams.
  int rows = row_count();
  std::vector<bool> used(cells_.size(), false);
  auto free_solid = [&](int c, int r) {
    return solid_at(c, r) && !used[static_cast<size_t>(r * columns_ + c)];
  };
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns_; ++c) {
      if (!free_solid(c, r)) continue;
      int w = 1;
      while (c + w < columns_ && free_solid(c + w, r)) ++w;
      int h = 1;
      for (; r + h < rows; ++h) {
        bool full = true;
        for (int x = c; x < c + w && full; ++x) full = free_solid(x, r + h);
        if (!full) break;
      }
      for (int y = r; y < r + h; ++y)
        for (int x = c; x < c + w; ++x) used[static_cast<size_t>(y * columns_ + x)] = true;
      rects_.push_back({c, r, w, h});
    }
}

void TileMap::build_shapes(ShapeSink& sink) const {
  int rows = row_count();
  for (const TileRect& t : rects_) {
    float x0 = t.column * tile_size_ + offset_.x;
    float x1 = (t.column + t.columns) * tile_size_ + offset_.x;
    float y1 = (rows - t.row) * tile_size_ + offset_.y;
    float y0 = (rows - t.row - t.rows) * tile_size_ + offset_.y;
    Vec2 corners[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    sink.polygon(corners, 4);
  }
}

}  // namespace engine
