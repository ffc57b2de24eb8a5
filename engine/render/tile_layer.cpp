/*
 * Registers a tile layer's fields and checks them against the sheet they refer to. The checks go
 * from the grid's own numbers to the sheet's dimensions and then to the single cells, since each
 * step relies on the one before. The art loaded here serves the check only; drawing uses the art
 * pointer inherited from the sprite renderer.
 */
#include "engine/render/tile_layer.h"

#include <string>

#include "engine/base/error.h"
#include "engine/render/art_library.h"

namespace engine {

void TileLayer::describe(ClassBuilder<TileLayer>& c) {
  // A pointer to an inherited member has the base class in its type, so the field type is named to
  // let it convert to one of TileLayer. pixelsPerUnit is left out: it stays 0, and the art never
  // overwrites size, which here means one tile.
  c.field<std::string>("sprite", &TileLayer::sprite_);
  c.field<Color>("color", &TileLayer::color_);
  c.field<Color>("materialColor", &TileLayer::material_color_);
  c.field<int32_t>("sortingOrder", &TileLayer::sorting_order_);
  c.field<Vec2>("size", &TileLayer::size_);
  c.field("columns", &TileLayer::columns_);
  c.field("tiles", &TileLayer::tiles_);
  c.field("tileSize", &TileLayer::tile_size_);
}

void TileLayer::check_fields(FieldCheck& check) const {
  if (columns_ < 1) check.error("columns", "expected 1 or more");
  if (columns_ >= 1 && tiles_.size() % static_cast<size_t>(columns_) != 0)
    check.error("tiles", "expected whole rows of " + std::to_string(columns_) + " cells, got " +
                             std::to_string(tiles_.size()) + " cells");
  if (tile_size_ < 1) check.error("tileSize", "expected 1 pixel or more");
  if (!(size_.x > 0 && size_.y > 0)) check.error("size", "expected a tile size above 0");
  if (sprite_.empty()) {
    check.error("sprite", "a tile layer needs its sheet of tiles");
    return;
  }
  Art art;
  try {
    art = load_art(check.data_dir() / "sprites", sprite_);
  } catch (const DataError& e) {
    check.error("sprite", e.what());
    return;
  }
  // A tile size of 0 would divide by zero below.
  if (tile_size_ < 1) return;
  if (art.width % tile_size_ || art.height % tile_size_) {
    check.error("sprite", "the sheet " + sprite_ + " (" + std::to_string(art.width) + " x " +
                              std::to_string(art.height) + ") is not a whole number of " +
                              std::to_string(tile_size_) + "-pixel tiles");
    return;
  }
  // A 64 x 48 sheet of 16-pixel tiles has 4 * 3 = 12 tiles. Cells hold the index plus one, so 1 to
  // 12 are valid and 13 is reported as tile 12.
  int32_t count = (art.width / tile_size_) * (art.height / tile_size_);
  for (size_t i = 0; i < tiles_.size(); ++i) {
    int32_t code = tiles_[i];
    int32_t index = code & kTileIndexMask;
    // Negative cells end up here too, because their sign bit is not one of the known flags.
    bool bad_bits = (code & ~(kTileIndexMask | kTileFlipX | kTileFlipY)) != 0;
    if (bad_bits || index > count) {
      check.error("tiles[" + std::to_string(i) + "]",
                  bad_bits ? "unknown flags in " + std::to_string(code)
                           : "tile " + std::to_string(index - 1) + " is not in the sheet " +
                                 sprite_ + " (" + std::to_string(count) + " tiles)");
      return;
    }
  }
}

}  // namespace engine
