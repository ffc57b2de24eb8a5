/*
 * Turns the JSON text of a Tiled map and the tileset files it refers to into a TiledMap, or throws
 * a DataError that names the file and the place in it. The entry points at the end parse the text
 * and hand it to a fresh Reader, which checks the map's header, then loads the tilesets from disk,
 * then walks the layers. Anything the reader knows it would have to ignore, such as offsets,
 * ellipses or compression, is refused with a message rather than dropped. The layer walk needs the
 * map's width and height already set, and it shares one set of object ids across the layers to
 * catch duplicates.
 */
#include "engine/map/tiled_map.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

#include "engine/base/data_file.h"
#include "engine/base/error.h"
#include "engine/base/json_text.h"
#include "engine/map/map_json.h"
#include "engine/render/art_library.h"

namespace engine {

using json = nlohmann::json;

// The prefix that errors about a layer carry. It is outside the unnamed namespace, as is
// object_where, so other source files can word their errors the same way.
std::string layer_where(const TiledLayer& layer) {
  return "layer \"" + layer.name + "\"";
}

// The id comes first and is always present, while the name is added only when there is one: object
// 7 "Door", or just object 7. The id and name must therefore be filled in before this is called.
std::string object_where(const TiledObject& object) {
  std::string w = "object " + std::to_string(object.id);
  if (!object.name.empty()) w += " \"" + object.name + "\"";
  return w;
}

namespace {

// Cells a map may hold; a larger one is a mistake, not a level.
constexpr int64_t kMaxMapCells = 4 << 20;

// asked_by is the file the error is reported against, which need not be the file being read: a
// tileset that cannot be read is reported as a problem of the map that names it.
std::string read_file(const std::filesystem::path& file, const std::string& asked_by,
                      const std::string& where, const std::string& what) {
  FileRead read = read_regular_file(file);
  if (read.status != FileRead::Status::kOk)
    throw DataError(asked_by, where,
                    "cannot read " + what + " " + file.string() + ": " +
                        (read.status == FileRead::Status::kMissing ? "no such file" : read.error));
  // The move is written out because bytes is a member of read, and returning a member copies it
  // otherwise.
  return std::move(read.bytes);
}

// Whether path lies inside folder (both made absolute and normal).
bool inside(const std::filesystem::path& path, const std::filesystem::path& folder) {
  // Normalising first resolves "..", and the relative path is then judged by its first component
  // instead of by comparing text prefixes. From folder data, data/maps/../../x gives ../x and
  // data2/x gives ../data2/x, so both are outside. The folder itself gives "." and counts as
  // inside. An empty result means no relative path exists, for example between different drives.
  std::filesystem::path p = std::filesystem::absolute(path).lexically_normal();
  std::filesystem::path f = std::filesystem::absolute(folder).lexically_normal();
  std::filesystem::path rel = p.lexically_relative(f);
  return !rel.empty() && *rel.begin() != "..";
}

// Reads one map. The small helpers check a single key each and report through fail; the read_
// methods build the result from them. Use a new Reader per map, since the ids it has seen are not
// cleared between reads.
class Reader {
 public:
  Reader(const std::filesystem::path& file, const std::filesystem::path& data_dir)
      : file_(file.string()), path_(file), data_dir_(data_dir) {}

  TiledMap read(const json& j);

 private:
  // Does not return, and callers depend on that: they go on to use the iterator or value they have
  // just tested without an else branch.
  [[noreturn]] void fail(const std::string& where, const std::string& what) const {
    throw DataError(file_, where, what);
  }
  int integer(const json& j, const char* key, const std::string& where, int64_t lo,
              int64_t hi) const;
  double number(const json& j, const char* key, const std::string& where, double fallback) const;
  std::string text(const json& j, const char* key, const std::string& where) const;
  bool flag(const json& j, const char* key, const std::string& where) const;
  std::vector<TiledProperty> properties(const json& j, const std::string& where) const;
  void no_offsets(const json& j, const std::string& where) const;
  void read_tileset(const json& j, size_t i, TiledMap& map) const;
  void read_layers(const json& layers, const std::string& where, TiledMap& map);
  void read_tile_layer(const json& j, TiledLayer& layer, const TiledMap& map) const;
  TiledObject read_object(const json& j, const std::string& layer);

  // The map file as text for error messages; path_ is the same file kept as a path, against whose
  // folder tileset sources are resolved.
  std::string file_;
  std::filesystem::path path_;
  std::filesystem::path data_dir_;
  // Ids of the objects read so far in the whole map, not per layer. Filling it is why read_object
  // and read_layers are not const.
  std::set<int> ids_;
};

// Reads a required whole number from lo to hi, both included. A missing key is an error, unlike in
// number, text and flag. The result is cast to int, so callers must pass bounds that fit in one.
int Reader::integer(const json& j, const char* key, const std::string& where, int64_t lo,
                    int64_t hi) const {
  auto it = j.find(key);
  if (it == j.end() || !it->is_number_integer())
    fail(where, std::string(key) + ": expected a whole number");
  // JSON holds large positive numbers as unsigned 64-bit values. Capping them at INT64_MAX before
  // the cast keeps them from turning negative, so they fail the upper bound.
  int64_t v = it->is_number_unsigned()
                  ? static_cast<int64_t>(std::min<uint64_t>(it->get<uint64_t>(), INT64_MAX))
                  : it->get<int64_t>();
  if (v < lo || v > hi)
    fail(where, std::string(key) + ": expected " + std::to_string(lo) + " to " +
                    std::to_string(hi) + ", got " + it->dump());
  return static_cast<int>(v);
}

// An absent key gives the fallback, but a key that is present with the wrong type, null included,
// is an error. The limit of 1e9 either way also means the later casts to float stay finite.
double Reader::number(const json& j, const char* key, const std::string& where,
                      double fallback) const {
  auto it = j.find(key);
  if (it == j.end()) return fallback;
  if (!it->is_number() || !std::isfinite(it->get<double>()) || std::fabs(it->get<double>()) > 1e9)
    fail(where, std::string(key) + ": expected a number, got " + it->dump());
  return it->get<double>();
}

// An absent key and an empty text both come back as an empty string, and callers treat the two
// alike.
std::string Reader::text(const json& j, const char* key, const std::string& where) const {
  auto it = j.find(key);
  if (it == j.end()) return {};
  if (!it->is_string()) fail(where, std::string(key) + ": expected a text, got " + it->dump());
  return it->get<std::string>();
}

bool Reader::flag(const json& j, const char* key, const std::string& where) const {
  auto it = j.find(key);
  if (it == j.end()) return false;
  if (!it->is_boolean())
    fail(where, std::string(key) + ": expected true or false, got " + it->dump());
  return it->get<bool>();
}

// Reads the custom properties in file order, keeping each value as raw JSON after checking that it
// matches its declared type. Names must be unique within one owner.
std::vector<TiledProperty> Reader::properties(const json& j, const std::string& where) const {
  std::vector<TiledProperty> out;
  auto it = j.find("properties");
  if (it == j.end()) return out;
  if (!it->is_array()) fail(where, "properties: expected a list");
  std::set<std::string> seen;
  for (const json& p : *it) {
    if (!p.is_object() || !p.contains("name") || !p["name"].is_string() || !p.contains("value"))
      fail(where, "properties: expected entries with a name and a value");
    TiledProperty prop;
    prop.name = p["name"].get<std::string>();
    // An entry without a type is taken as a string, which is Tiled's own default.
    prop.type = p.contains("type") && p["type"].is_string() ? p["type"].get<std::string>()
                                                            : std::string("string");
    prop.value = p["value"];
    std::string pw = where + ": property \"" + prop.name + "\"";
    static const char* kTypes[] = {"string", "file", "int", "float", "bool", "color", "object"};
    // This must come before the value check, whose last branch takes whatever is left to be int or
    // object.
    if (std::none_of(std::begin(kTypes), std::end(kTypes),
                     [&](const char* t) { return prop.type == t; }))
      fail(pw, "properties of type \"" + prop.type +
                   "\" are not read (string, file, int, float, bool, color and object are)");
    // A float accepts a whole number such as 3, but an int does not accept 3.0. An object value is
    // the id of another object, hence a whole number too.
    bool fits = (prop.type == "string" || prop.type == "file" || prop.type == "color")
                    ? prop.value.is_string()
                : prop.type == "bool"  ? prop.value.is_boolean()
                : prop.type == "float" ? prop.value.is_number()
                                       : prop.value.is_number_integer();
    if (!fits) fail(pw, "the value " + prop.value.dump() + " is not a " + prop.type);
    if (!seen.insert(prop.name).second) fail(pw, "given twice");
    out.push_back(std::move(prop));
  }
  return out;
}

// The neutral values pass whether they are written out or left away: 0 for offsets, 1 for
// parallax. Group layers are checked as well, since their offsets would otherwise vanish when
// their children are lifted out.
void Reader::no_offsets(const json& j, const std::string& where) const {
  if (number(j, "offsetx", where, 0) != 0 || number(j, "offsety", where, 0) != 0)
    fail(where, "layer offsets are not read: move the layer's content instead");
  if (number(j, "parallaxx", where, 1) != 1 || number(j, "parallaxy", where, 1) != 1)
    fail(where, "layer parallax is not read: backgrounds are the planets' parallax templates");
}

// Loads the tileset that entry i of the map refers to and appends it to map.tilesets. Problems
// with the reference are reported against the map through fail, problems in the tileset's own
// content against the tileset file through tfail.
void Reader::read_tileset(const json& ref, size_t i, TiledMap& map) const {
  std::string where = "tileset " + std::to_string(i);
  if (!ref.is_object()) fail(where, "expected an object");
  if (!ref.contains("source"))
    fail(where, "embedded tilesets are not read: export the tileset to a .tsj file");
  TiledTileset ts;
  // Ids start at 1 because 0 in a layer means an empty cell.
  ts.first_gid = static_cast<uint32_t>(integer(ref, "firstgid", where, 1, kTiledIdMask));
  std::string source = text(ref, "source", where);
  // The source is relative to the map's folder. An absolute source replaces that folder when
  // joined, so the check below applies to it as well, and it runs before the file is opened.
  std::filesystem::path file = (path_.parent_path() / source).lexically_normal();
  ts.file = file.string();
  if (!inside(file, data_dir_))
    fail(where, "the tileset \"" + source + "\" lies outside the data folder");
  std::string body = read_file(file, file_, where, "the tileset");
  json j = parse_json_text(body, ts.file);
  if (!j.is_object()) throw DataError(ts.file, "", "a tileset must be a JSON object");
  auto tfail = [&](const std::string& w, const std::string& what) {
    throw DataError(ts.file, w, what);
  };
  if (j.contains("type") && j["type"] != "tileset") tfail("type", "expected \"tileset\"");
  // The contains test has to come first: indexing a JSON object that is not const with a missing
  // key would insert a null entry.
  for (const char* key : {"tilewidth", "tileheight"})
    if (!j.contains(key) || j[key] != kMapTilePixels)
      tfail(key, "expected tiles of " + std::to_string(kMapTilePixels) + " pixels, got " +
                     (j.contains(key) ? j[key].dump() : std::string("none")));
  for (const char* key : {"margin", "spacing"})
    if (j.contains(key) && j[key] != 0)
      tfail(key, "expected 0: the sheet's tiles touch and start at its corner");
  if (j.contains("tiles"))
    tfail("tiles", "tiles with their own properties, shapes or animations are not read");
  if (j.contains("properties")) tfail("properties", "tilesets take no properties");
  if (!j.contains("image") || !j["image"].is_string())
    tfail("image", "expected the file name of the tileset's image");
  // The image is relative to the tileset's folder, not the map's.
  std::filesystem::path image =
      (file.parent_path() / j["image"].get<std::string>()).lexically_normal();
  if (FileRead probe = probe_regular_file(image); probe.status == FileRead::Status::kMissing)
    tfail("image", "the image " + image.string() + " does not exist");
  else if (probe.status == FileRead::Status::kFailed)
    tfail("image", "cannot read the image " + image.string() + ": " + probe.error);
  std::filesystem::path sprites = data_dir_ / "sprites";
  if (!inside(image, sprites) || image.extension() != ".png")
    tfail("image",
          "the image must be a .png under " + sprites.string() + ", got " + image.string());
  // The art name is the image's path below sprites, without extension and with forward slashes on
  // every platform: data/sprites/tiles/ground.png becomes tiles/ground.
  std::filesystem::path rel =
      std::filesystem::absolute(image).lexically_normal().lexically_relative(
          std::filesystem::absolute(sprites).lexically_normal());
  ts.art = rel.replace_extension().generic_string();
  Art art;
  // An art error is thrown again against the tileset's image key, with its own message kept, so
  // the reader learns which tileset led there.
  try {
    art = load_art(sprites, ts.art);
  } catch (const DataError& e) {
    tfail("image", e.what());
  }
  // The cap of 1 << 20 keeps the cast and the pixel products below within an int: 1048576 tiles of
  // 16 pixels are 16777216. The lower limit of 1 keeps the division by columns valid.
  auto count = [&](const char* key) {
    if (!j.contains(key) || !j[key].is_number_integer() || j[key].get<int64_t>() < 1)
      tfail(key, "expected a whole number above 0");
    return static_cast<int>(std::min<int64_t>(j[key].get<int64_t>(), 1 << 20));
  };
  ts.columns = count("columns");
  ts.count = count("tilecount");
  // The rows are rounded up, since the last one may be partly filled: 10 tiles in 4 columns need
  // (10 + 3) / 4 = 3 rows, an image 48 pixels high.
  if (art.width != ts.columns * kMapTilePixels ||
      art.height != (ts.count + ts.columns - 1) / ts.columns * kMapTilePixels)
    tfail("image", "the image is " + std::to_string(art.width) + " x " +
                       std::to_string(art.height) + " pixels, but the tileset says " +
                       std::to_string(ts.columns) + " columns and " + std::to_string(ts.count) +
                       " tiles of " + std::to_string(kMapTilePixels) + " pixels");
  // Keeps the tilesets in rising id order without overlap. After one with first id 1 and 100
  // tiles, the next may start at 101 or later; gaps are allowed.
  if (!map.tilesets.empty() && ts.first_gid < map.tilesets.back().first_gid +
                                                  static_cast<uint32_t>(map.tilesets.back().count))
    fail(where,
         "its first id " + std::to_string(ts.first_gid) + " falls inside the tileset before it");
  map.tilesets.push_back(std::move(ts));
}

// Fills layer.gids with exactly one id per map cell, whichever of the three forms the data has.
// The ids keep all 32 bits: the flip flags that Tiled stores in the top bits are not masked off
// here.
void Reader::read_tile_layer(const json& j, TiledLayer& layer, const TiledMap& map) const {
  std::string where = layer_where(layer);
  if (j.contains("chunks")) fail(where, "chunked layers (infinite maps) are not read");
  if (integer(j, "width", where, 0, INT32_MAX) != map.width ||
      integer(j, "height", where, 0, INT32_MAX) != map.height)
    fail(where, "the layer's size differs from the map's");
  if (number(j, "x", where, 0) != 0 || number(j, "y", where, 0) != 0)
    fail(where, "the layer must start at the map's corner");
  size_t cells = static_cast<size_t>(map.width) * static_cast<size_t>(map.height);
  auto data = j.find("data");
  if (data == j.end()) fail(where, "data: missing");
  std::string encoding = text(j, "encoding", where);
  std::string compression = text(j, "compression", where);
  if (!compression.empty())
    fail(where, "compressed layers (" + compression +
                    ") are not read: set the map's layer format to CSV or uncompressed base64");
  layer.gids.reserve(cells);
  if ((encoding.empty() || encoding == "csv") && data->is_binary()) {
    // The ids as parse_map_json packs them: four little-endian bytes each.
    const std::vector<uint8_t>& bytes = data->get_binary();
    for (size_t i = 0; i + 3 < bytes.size(); i += 4)
      layer.gids.push_back(uint32_t(bytes[i]) | uint32_t(bytes[i + 1]) << 8 |
                           uint32_t(bytes[i + 2]) << 16 | uint32_t(bytes[i + 3]) << 24);
  } else if (encoding.empty() || encoding == "csv") {
    // A list that did not arrive packed is read number by number. Requiring unsigned numbers turns
    // away negative ids, fractions and texts, and the limit keeps the cast from cutting bits off.
    if (!data->is_array()) fail(where, "data: expected a list of tile ids");
    for (const json& g : *data) {
      if (!g.is_number_unsigned() || g.get<uint64_t>() > 0xffffffffull)
        fail(where, "data: expected tile ids, got " + g.dump());
      layer.gids.push_back(static_cast<uint32_t>(g.get<uint64_t>()));
    }
  } else if (encoding == "base64") {
    if (!data->is_string()) fail(where, "data: expected base64 text");
    // Each character's six bits; -1 for characters that are not base64 digits.
    static const std::array<int8_t, 256> kDigits = [] {
      std::array<int8_t, 256> t;
      t.fill(-1);
      const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
      for (int8_t i = 0; i < 64; ++i) t[static_cast<unsigned char>(digits[i])] = i;
      return t;
    }();
    // Taken by reference because the text of a large layer is long; within this block the name
    // hides the method text.
    const std::string& text = data->get_ref<const std::string&>();
    std::vector<uint8_t> bytes;
    bytes.reserve(text.size() / 4 * 3);
    // acc collects six bits per character, and bits counts those not yet written out. In
    // "AQAAAA==", A and Q are 0 and 16: after 12 bits acc is 16, and acc >> 4 gives byte 1. The
    // next four digits give three zero bytes, so the id is 1. Old bits shift out at the top of acc
    // without harm, since only the lowest eight after the shift are kept.
    uint32_t acc = 0;
    int bits = 0;
    for (char c : text) {
      // Padding and line breaks carry no bits; a few bits left over at the end are simply never
      // written.
      if (c == '=' || c == '\n' || c == '\r' || c == ' ') continue;
      const int v = kDigits[static_cast<unsigned char>(c)];
      if (v < 0) fail(where, "data: not base64 text");
      acc = (acc << 6) | static_cast<uint32_t>(v);
      bits += 6;
      if (bits >= 8) {
        bits -= 8;
        bytes.push_back(static_cast<uint8_t>(acc >> bits));
      }
    }
    // Text cut short inside an id would otherwise leave the last cell quietly empty.
    if (bytes.size() % 4)
      fail(where, "data: the base64 text ends inside tile id " + std::to_string(bytes.size() / 4) +
                      " (" + std::to_string(bytes.size()) +
                      " bytes, not whole ids of 4 bytes): the layer is cut short");
    for (size_t i = 0; i + 3 < bytes.size(); i += 4)
      layer.gids.push_back(uint32_t(bytes[i]) | uint32_t(bytes[i + 1]) << 8 |
                           uint32_t(bytes[i + 2]) << 16 | uint32_t(bytes[i + 3]) << 24);
  } else {
    fail(where, "data: unknown encoding \"" + encoding + "\"");
  }
  // Covers all encodings at once, so a layer that gets past here has width times height ids.
  if (layer.gids.size() != cells)
    fail(where, "data: expected " + std::to_string(cells) + " tile ids, got " +
                    std::to_string(layer.gids.size()));
}

// Reads one object and claims its id for the whole map. Coordinates stay in the map's pixels, as
// written.
TiledObject Reader::read_object(const json& j, const std::string& layer) {
  if (!j.is_object()) fail(layer, "objects: expected objects");
  TiledObject o;
  // Until the id and name are known, errors can only point to the layer.
  o.id = integer(j, "id", layer + ": an object", 1, INT32_MAX);
  o.name = text(j, "name", layer);
  std::string where = object_where(o);
  // Object properties refer to other objects by id, so an id used twice, even in different layers,
  // would make such a reference ambiguous.
  if (!ids_.insert(o.id).second) fail(where, "the id is given twice");
  o.cls = text(j, "type", where);
  // The class may stand under either key; a class that is not empty wins over type.
  if (std::string c = text(j, "class", where); !c.empty()) o.cls = c;
  if (j.contains("gid"))
    fail(where, "tile objects are not read: use a point or a rectangle with a class");
  if (j.contains("template"))
    fail(where, "object templates (.tx) are not read: give the object its class and properties");
  if (flag(j, "ellipse", where)) fail(where, "ellipses are not read: use a rectangle");
  if (j.contains("text")) fail(where, "text objects are not read: use a sign");
  o.x = number(j, "x", where, 0);
  o.y = number(j, "y", where, 0);
  o.width = number(j, "width", where, 0);
  o.height = number(j, "height", where, 0);
  o.rotation = number(j, "rotation", where, 0);
  if (o.width < 0 || o.height < 0) fail(where, "a negative size");
  for (const char* key : {"polyline", "polygon"}) {
    auto it = j.find(key);
    if (it == j.end()) continue;
    // Refusing an empty list lets the test on o.points further down tell a path from the other
    // shapes.
    if (!it->is_array() || it->empty()) fail(where, std::string(key) + ": expected points");
    for (const json& p : *it) {
      if (!p.is_object()) fail(where, std::string(key) + ": expected points");
      // Vertices are kept as the file gives them, relative to the object's own x and y, which are
      // not added here.
      o.points.push_back({static_cast<float>(number(p, "x", where, 0)),
                          static_cast<float>(number(p, "y", where, 0))});
    }
    o.shape = key[5] == 'l' ? TiledShape::Polyline : TiledShape::Polygon;
  }
  // Path objects usually have no size either, so points are checked first to keep them from
  // becoming a Point. A rectangle of size 0 by 0 counts as a Point even without the flag; one with
  // a single zero side does not.
  if (o.points.empty() && (flag(j, "point", where) || (o.width == 0 && o.height == 0)))
    o.shape = TiledShape::Point;
  o.properties = properties(j, where);
  return o;
}

// Appends the layers to map.layers in file order, flattening groups: a group holding A and B,
// followed by C, gives A, B, C. Calls itself for each group, whose label then serves for errors
// about its children.
void Reader::read_layers(const json& layers, const std::string& where, TiledMap& map) {
  if (!layers.is_array()) fail(where, "layers: expected a list");
  for (const json& j : layers) {
    if (!j.is_object()) fail(where, "layers: expected objects");
    TiledLayer layer;
    layer.name = text(j, "name", where);
    std::string lw = layer_where(layer);
    std::string type = text(j, "type", lw);
    no_offsets(j, lw);
    if (type == "group") {
      // The group itself leaves no entry in the map, so settings on it would be lost; they are
      // refused instead.
      if (j.contains("properties")) fail(lw, "group layers take no properties");
      if (number(j, "opacity", lw, 1) != 1) fail(lw, "group opacity is not read");
      // Indexing a const JSON object with a missing key is undefined, hence the contains test. A
      // group without layers is simply empty.
      read_layers(j.contains("layers") ? j["layers"] : json::array(), lw, map);
      continue;
    }
    // Out of range opacity is brought to the nearest limit, not refused: 1.5 becomes 1.
    layer.opacity = static_cast<float>(std::clamp(number(j, "opacity", lw, 1), 0.0, 1.0));
    layer.properties = properties(j, lw);
    if (type == "tilelayer") {
      layer.tiles = true;
      read_tile_layer(j, layer, map);
    } else if (type == "objectgroup") {
      auto objects = j.find("objects");
      // An object layer without a list of objects is kept as an empty layer.
      if (objects != j.end()) {
        if (!objects->is_array()) fail(lw, "objects: expected a list");
        for (const json& o : *objects) layer.objects.push_back(read_object(o, lw));
      }
    } else if (type == "imagelayer") {
      fail(lw, "image layers are not read: backgrounds are the planets' parallax templates");
    } else {
      fail(lw, "unknown layer type \"" + type + "\"");
    }
    map.layers.push_back(std::move(layer));
  }
}

TiledMap Reader::read(const json& j) {
  if (!j.is_object()) fail("", "a map must be a JSON object");
  if (j.contains("type") && j["type"] != "map") fail("type", "expected \"map\"");
  std::string orientation = text(j, "orientation", "map");
  // A missing orientation reads as an empty text and is refused here too.
  if (orientation != "orthogonal")
    fail("orientation", "expected \"orthogonal\", got \"" + orientation + "\"");
  if (flag(j, "infinite", "map")) fail("infinite", "infinite maps are not read");
  for (const char* key : {"tilewidth", "tileheight"})
    if (!j.contains(key) || j[key] != kMapTilePixels)
      fail(key, "expected tiles of " + std::to_string(kMapTilePixels) + " pixels (one world unit)");
  if (j.contains("properties")) fail("properties", "maps take no properties");
  TiledMap map;
  map.file = file_;
  map.width = integer(j, "width", "map", 1, 1 << 16);
  map.height = integer(j, "height", "map", 1, 1 << 16);
  // Widened before multiplying, because two sides of 65536 give 4294967296, which overflows an
  // int. A map of 2048 by 2048 has exactly the 4194304 cells allowed.
  if (int64_t(map.width) * map.height > kMaxMapCells)
    fail("map", "more than " + std::to_string(kMaxMapCells) + " cells");
  // A map may have no tilesets, for instance when it holds only objects.
  if (auto ts = j.find("tilesets"); ts != j.end()) {
    if (!ts->is_array()) fail("tilesets", "expected a list");
    for (size_t i = 0; i < ts->size(); ++i) read_tileset((*ts)[i], i, map);
  }
  read_layers(j.contains("layers") ? j["layers"] : json::array(), "map", map);
  return map;
}

}  // namespace

// The map's text comes from the caller, but file still matters: it names the map in errors and its
// folder is where tileset sources start. Tilesets and their images are read from disk.
TiledMap parse_tiled_map(const std::string& text, const std::filesystem::path& file,
                         const std::filesystem::path& data_dir) {
  json j = parse_map_json(text, file.string());
  return Reader(file, data_dir).read(j);
}

// The map is its own asker here, so a failure to read it is reported against the map file with no
// place inside it.
TiledMap read_tiled_map(const std::filesystem::path& file, const std::filesystem::path& data_dir) {
  return parse_tiled_map(read_file(file, file.string(), "", "the map"), file, data_dir);
}

}  // namespace engine
