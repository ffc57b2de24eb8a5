#pragma once
// A level drawn in Tiled, read from its JSON map (.tmj) and external tilesets (.tsj) and checked:
// what the game reads of it, in Tiled's own terms (pixels, y down). Turning it into objects is
// map_objects.h's job.
//
// Read: orthogonal maps of 16-pixel tiles, not infinite; tile layers stored as arrays or as
// uncompressed base64, with tiles mirrored sideways or upside down; object layers of
// rectangles, points, polylines and polygons; group layers (flattened, in drawing order);
// custom properties of the kinds string, file, int, float, bool, colour and object. Anything
// else the game would silently misread (another orientation, embedded tilesets, compressed or
// chunked layers, rotated tiles, image layers, tile objects, ellipses, texts, object templates,
// offsets and parallax on layers, tile properties) is a DataError naming the map file and the
// layer or object.

#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace engine {

// Pixels of one tile, and of one world unit.
constexpr int kMapTilePixels = 16;

struct TiledProperty {
  std::string name;
  std::string type;  // "string", "file", "int", "float", "bool", "color" or "object"
  nlohmann::json value;
};

struct TiledTileset {
  uint32_t first_gid = 1;
  int count = 0;     // tiles in the sheet
  int columns = 0;   // tiles a row
  std::string art;   // the sheet's art name under sprites/ ("tiles/forest")
  std::string file;  // the .tsj, for messages
};

enum class TiledShape { Rectangle, Point, Polyline, Polygon };

struct TiledObject {
  int id = 0;
  std::string name;
  std::string cls;  // Tiled 1.8 writes it as "type", later versions as "class"
  TiledShape shape = TiledShape::Rectangle;
  double x = 0, y = 0, width = 0, height = 0;  // pixels, y down from the map's top
  double rotation = 0;                         // degrees clockwise
  std::vector<Vec2> points;                    // polylines and polygons: pixels from (x, y), y down
  std::vector<TiledProperty> properties;
};

struct TiledLayer {
  std::string name;
  bool tiles = false;          // a tile layer; otherwise an object layer
  std::vector<uint32_t> gids;  // tile layers: width x height, row by row from the top
  float opacity = 1;
  std::vector<TiledProperty> properties;
  std::vector<TiledObject> objects;
};

struct TiledMap {
  std::string file;                    // for messages
  int width = 0, height = 0;           // in tiles
  std::vector<TiledTileset> tilesets;  // in the order of their first ids
  std::vector<TiledLayer> layers;      // in drawing order, groups flattened
};

// Tiled's flags in the high bits of a tile id.
constexpr uint32_t kTiledFlipX = 0x80000000u;
constexpr uint32_t kTiledFlipY = 0x40000000u;
constexpr uint32_t kTiledFlipDiagonal = 0x20000000u;
constexpr uint32_t kTiledRotateHex = 0x10000000u;
constexpr uint32_t kTiledIdMask = 0x0fffffffu;

// Reads and checks file (a .tmj) and its tilesets; data_dir is the assets folder, which every
// tileset and sheet must lie in (sheets under its sprites/). Throws DataError.
TiledMap read_tiled_map(const std::filesystem::path& file, const std::filesystem::path& data_dir);
// The same from text already read; file names it in messages and places its tilesets.
TiledMap parse_tiled_map(const std::string& text, const std::filesystem::path& file,
                         const std::filesystem::path& data_dir);

// How messages name a layer and an object: layer "ground"; object 12 "slime".
std::string layer_where(const TiledLayer& layer);
std::string object_where(const TiledObject& object);

}  // namespace engine
