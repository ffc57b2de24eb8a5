// Levels drawn in Tiled: a small map with every kind of layer and object builds the objects a
// scene file would, and each kind of fault stops the load with the map file and the layer or
// object (and the field) named.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/base/error.h"
#include "engine/base/process.h"
#include "engine/map/map_module.h"
#include "engine/physics/shapes.h"
#include "engine/probe/probe_scripts.h"
#include "engine/render/tile_layer.h"
#include "engine/scene/world.h"

namespace {

using json = nlohmann::json;

// Little-endian ids as Tiled's uncompressed base64 writes them.
std::string base64(const std::vector<uint32_t>& ids) {
  // Standard base64 alphabet in value order, so a 6-bit number indexes its digit directly. The
  // string must keep this order or the encoded layers would hold other ids.
  static const char* kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::vector<uint8_t> b;
  // Each id becomes four bytes, lowest first, whatever the byte order of the machine running the
  // test: 25 gives 25, 0, 0, 0.
  for (uint32_t v : ids)
    for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i)));
  std::string out;
  // Three bytes make one 24-bit group, with zeros standing in for bytes past the end. The bounds
  // checks matter when the byte count is no multiple of three, as with 23 ids (92 bytes), whose
  // last group has two real bytes.
  for (size_t i = 0; i < b.size(); i += 3) {
    uint32_t n = uint32_t(b[i]) << 16 | uint32_t(i + 1 < b.size() ? b[i + 1] : 0) << 8 |
                 uint32_t(i + 2 < b.size() ? b[i + 2] : 0);
    // A digit is written if its first bit lies inside the data, otherwise padding is. For 92 bytes
    // (736 bits) the last group starts at bit 720: digits start at 720, 726 and 732, and the
    // fourth, at 738, becomes '='. 24 ids fill 32 whole groups, so they need no padding.
    for (int k = 0; k < 4; ++k)
      out += (i * 8 + size_t(k) * 6 < b.size() * 8) ? kDigits[(n >> (18 - 6 * k)) & 63] : '=';
  }
  return out;
}

// One entry of a Tiled "properties" list. The type is a Tiled type name and is not checked against
// the value, so the error cases can pair them as they like.
json property(const std::string& name, const std::string& type, json value) {
  return {{"name", name}, {"type", type}, {"value", std::move(value)}};
}

// 6 x 4 tiles. "ground" is solid: three columns two rows deep on the left and two lone cells
// on the bottom right, so two boxes.
json good_map() {
  // Cells are listed row by row from the top, so index = row * 6 + column; indices 2 and 3 are
  // columns 2 and 3 of row 0. Id 0 means an empty cell. Bit 31 of an id is Tiled's horizontal flip
  // flag, not part of the tile number.
  std::vector<uint32_t> back(24, 0);
  back[2] = 25;
  back[3] = 25 | 0x80000000u;  // mirrored
  // Indices 12 to 14 are columns 0 to 2 of row 2, 18 to 20 the same columns of row 3, and 22 and
  // 23 are columns 4 and 5 of row 3. This layer stays a plain JSON array while "back" is base64,
  // so one map covers both encodings.
  json ground = json::array();
  for (int i = 0; i < 24; ++i) ground.push_back(0);
  for (int c : {12, 13, 14}) ground[c] = 2;
  for (int c : {18, 19, 20, 22, 23}) ground[c] = 10;
  json hero = {{"id", 1},       {"name", "hero"}, {"type", "Thing"},
               {"point", true}, {"x", 24},        {"y", 16}};
  // The order counts: error cases replace entries 0 (count), 2 (target) and 3 (points) by index,
  // so new properties belong at the end. Object properties carry map ids, 2 for the spot and 3 for
  // the path. The peer is given by name because "watcher" comes from the scene file and has no id
  // in the map.
  hero["properties"] = json::array(
      {property("Recorder.count", "int", 7), property("Recorder.label", "string", "hi"),
       property("Recorder.target", "object", 2), property("Recorder.points", "object", 3),
       property("Recorder.peer", "string", "watcher"), property("tag", "string", "Hero")});
  json spot = {{"id", 2}, {"name", "spot"}, {"point", true}, {"x", 80}, {"y", 48}};
  // The vertices are relative to the object's own x and y, here the map's top-left corner. The
  // last one has a negative y and so lies one tile above the map.
  json path = {
      {"id", 3},
      {"x", 0},
      {"y", 0},
      {"polyline",
       json::array({{{"x", 0}, {"y", 0}}, {{"x", 16}, {"y", 0}}, {{"x", 16}, {"y", -16}}})}};
  json zone = {{"id", 4}, {"type", "Zone"}, {"x", 32}, {"y", 32}, {"width", 32}, {"height", 16}};
  // The nesting is relied on elsewhere: layers[0] is "back", layers[1] is the group, and inside it
  // 0 is "ground" and 1 is "things". hero(), ground(), checkerboard() and several error cases
  // index by these positions. The tileset's source is relative to the folder of the map file,
  // hence the leading "../".
  return {{"type", "map"},
          {"orientation", "orthogonal"},
          {"infinite", false},
          {"width", 6},
          {"height", 4},
          {"tilewidth", 16},
          {"tileheight", 16},
          {"tilesets", json::array({{{"firstgid", 1}, {"source", "../tiles/forest.tsj"}}})},
          {"layers",
           json::array(
               {{{"type", "tilelayer"},
                 {"name", "back"},
                 {"width", 6},
                 {"height", 4},
                 {"encoding", "base64"},
                 {"data", base64(back)}},
                {{"type", "group"},
                 {"name", "play"},
                 {"layers",
                  json::array({{{"type", "tilelayer"},
                                {"name", "ground"},
                                {"width", 6},
                                {"height", 4},
                                {"data", ground},
                                {"properties", json::array({property("solid", "bool", true),
                                                            property("tag", "string", "Ground"),
                                                            property("sortingOrder", "int", 3)})}},
                               {{"type", "objectgroup"},
                                {"name", "things"},
                                {"objects", json::array({hero, spot, path, zone})}}})}}})}};
}

class MapLoad : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process-wide state is reset before the probe classes are registered, so a test does not
    // start from what an earlier one left. The world member already exists by now, but its files
    // are written here, before a test loads anything.
    engine::process().reset();
    probe::register_classes();
    // copy_file does not create missing folders, so the target folder has to be made first.
    std::filesystem::create_directories(std::filesystem::path(data.path) / "sprites/tiles");
    std::filesystem::copy_file(ORBIT_ASSETS_DIR "/sprites/tiles/forest.png",
                               std::filesystem::path(data.path) / "sprites/tiles/forest.png");
    std::ifstream tsj(ORBIT_ASSETS_DIR "/tiles/forest.tsj");
    data.write("tiles/forest.tsj", std::string(std::istreambuf_iterator<char>(tsj), {}));
    // Which components this template has decides several results: hero's properties can reach
    // Recorder and Checked, while one addressed to SpriteRenderer must fail because the template
    // has none.
    data.write("templates/Thing.json", R"({"name": "Thing", "components": [
        {"class": "Recorder"}, {"class": "Checked"}]})");
    // The collider is given no size here, so the size the test finds on the zone's copy has to
    // come from the map's rectangle.
    data.write("templates/Zone.json", R"({"name": "Zone", "components": [
        {"class": "BoxCollider", "isTrigger": true}]})");
    data.write("scenes/scene_list.json", R"({"scenes": []})");
  }
  // Loads a scene naming the map; the DataError's message, or "".
  std::string load(const json& map) {
    // The map file must be on disk and the map support installed before the scene loads. The
    // watcher's target, "spot", exists only in the map, so an empty message also shows that the
    // scene's references were resolved with the map's objects present.
    data.write("maps/level.tmj", map.dump(1));
    engine::install_maps(world);
    return probe::load_error(world, R"({"map": "level", "objects": [
        {"name": "watcher", "components": [{"class": "Recorder", "target": "spot"}]}]})");
  }
  template <class T>
  T* component(const char* object) {
    // Null both when no object has the name and when the object lacks the component; tests assert
    // on the result before using it.
    engine::Object* o = world.find_object(object);
    return o ? o->get<T>() : nullptr;
  }

  // The declaration order matters: the world is built from data.path, so data must be constructed
  // first, and it is then destroyed after the world.
  probe::DataDir data;
  engine::World world{data.path};
};

TEST_F(MapLoad, BuildsLayersCopiesMarkersAndPaths) {
  // A fatal assertion: after a failed load the lookups below would give null pointers, and the
  // message is printed here instead.
  ASSERT_EQ(load(good_map()), "");

  // Tile layers: the ids of the map less the tileset's first id, mirrored where the map says.
  auto* back = component<engine::TileLayer>("back");
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->sprite(), "tiles/forest");
  EXPECT_EQ(back->columns(), 6);
  // The expected numbers are those good_map() wrote at indices 2, 3 and 0; with a first id of 1
  // they read the same in the layer, and 0 remains an empty cell.
  EXPECT_EQ(back->cell(2, 0), 25);
  EXPECT_EQ(back->cell(3, 0), 25 | engine::kTileFlipX);
  EXPECT_EQ(back->cell(0, 0), 0);
  auto* ground = component<engine::TileLayer>("ground");
  ASSERT_NE(ground, nullptr);
  EXPECT_EQ(ground->sorting_order(), 3);
  EXPECT_EQ(ground->cell(0, 2), 2);

  // The solid layer's cells merged into two boxes, in world units from the bottom-left corner.
  engine::Object* g = world.find_object("ground");
  EXPECT_EQ(g->tag(), "Ground");
  // The object also holds its TileLayer, so the colliders are picked out by type. They are
  // compared in component order, which puts the left block first.
  std::vector<engine::BoxCollider*> boxes;
  for (auto& c : g->components())
    if (auto* b = dynamic_cast<engine::BoxCollider*>(c.get())) boxes.push_back(b);
  ASSERT_EQ(boxes.size(), 2u);
  // A tile of 16 pixels is one world unit and y points up. Columns 0 to 2 of the two bottom rows
  // make a 3 x 2 box centred at (1.5, 1). Columns 4 and 5 of the bottom row make a box 2 wide,
  // spanning x from 4 to 6 and centred at (5, 0.5).
  EXPECT_EQ(boxes[0]->size().x, 3);
  EXPECT_EQ(boxes[0]->size().y, 2);
  EXPECT_EQ(boxes[0]->offset().x, 1.5f);
  EXPECT_EQ(boxes[0]->offset().y, 1);
  EXPECT_EQ(boxes[1]->size().x, 2);
  EXPECT_EQ(boxes[1]->offset().x, 5);
  EXPECT_EQ(boxes[1]->offset().y, 0.5f);

  // A copy of the class's template at the point, its properties set.
  engine::Object* hero = world.find_object("hero");
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(hero->tag(), "Hero");
  // Pixel (24, 16) on a map 4 tiles high: x = 24 / 16 = 1.5 and y = 4 - 16 / 16 = 3.
  EXPECT_EQ(hero->position().x, 1.5f);
  EXPECT_EQ(hero->position().y, 3);
  auto* r = hero->get<probe::Recorder>();
  EXPECT_EQ(r->count, 7);
  EXPECT_EQ(r->label, "hi");
  EXPECT_EQ(r->target.get(), world.find_object("spot"));
  EXPECT_EQ(r->peer.get(), component<probe::Recorder>("watcher"));
  // The path's vertices as waypoints.
  ASSERT_EQ(r->points.size(), 3u);
  // The last vertex is at pixel (16, -16), so x = 1 and y = 4 + 1 = 5, above the map's top edge.
  EXPECT_EQ(r->points[2]->position().x, 1);
  EXPECT_EQ(r->points[2]->position().y, 5);

  // A rectangle's copy sits at its centre and its box takes the rectangle's size.
  engine::Object* zone = world.find_object("Zone");
  ASSERT_NE(zone, nullptr);
  // The rectangle starts at pixel (32, 32) and measures 32 x 16, so its centre is (48, 40): x = 48
  // / 16 = 3 and y = 4 - 40 / 16 = 1.5.
  EXPECT_EQ(zone->position().x, 3);
  EXPECT_EQ(zone->position().y, 1.5f);
  EXPECT_EQ(zone->get<engine::BoxCollider>()->size().x, 2);

  // The scene file's own objects refer to the map's by name.
  EXPECT_EQ(component<probe::Recorder>("watcher")->target.get(), world.find_object("spot"));
}

// A scene may stand the map's bottom-left corner elsewhere in the world: every object of the
// map moves with it (the tile layers and so their colliders, copies, markers, paths), the scene
// file's own objects do not. A wrong origin, or one for a scene without a map, names the file
// and the key.
TEST_F(MapLoad, TheSceneMayPlaceTheMapsCorner) {
  // These are the steps of load() written out, because this test needs scene texts of its own.
  data.write("maps/level.tmj", good_map().dump(1));
  engine::install_maps(world);
  ASSERT_EQ(probe::load_error(world, R"({"map": "level", "mapOrigin": [-40, 2], "objects": [
      {"name": "watcher", "position": [1, 1], "components": [{"class": "Recorder"}]}]})"),
            "");
  // Each expected value is the origin plus the position without one: hero was at (1.5, 3) and now
  // stands at (-40 + 1.5, 2 + 3), and the zone's x goes from 3 to -37.
  EXPECT_EQ(world.find_object("ground")->position().x, -40);
  EXPECT_EQ(world.find_object("ground")->position().y, 2);
  EXPECT_EQ(world.find_object("hero")->position().x, -38.5f);
  EXPECT_EQ(world.find_object("hero")->position().y, 5);
  EXPECT_EQ(world.find_object("Zone")->position().x, -37);
  EXPECT_EQ(world.find_object("watcher")->position().x, 1);

  // The first two origins have a wrong shape. The third is a proper pair, so it can fail only for
  // the missing map.
  for (const auto& [scene, part] : std::vector<std::pair<std::string, std::string>>{
           {R"({"map": "level", "mapOrigin": [-40], "objects": []})", "expected [x, y]"},
           {R"({"map": "level", "mapOrigin": "left", "objects": []})", "expected [x, y]"},
           {R"({"mapOrigin": [1, 2], "objects": []})", "only a scene that names a map"}}) {
    const std::string msg = probe::load_error(world, scene);
    EXPECT_NE(msg.find("mapOrigin"), std::string::npos) << msg;
    EXPECT_NE(msg.find(part), std::string::npos) << msg;
  }
}

// One way to spoil the good map. The change gets the data folder as well as the map, so a case can
// also write files, as the missing image does; each of the message parts must appear in the load's
// error.
struct BadMap {
  const char* what;
  std::function<void(json& map, probe::DataDir& data)> change;
  std::vector<std::string> message_parts;
};

// Returns a reference into the given map, so assigning through it edits that map. It fits the
// nesting of good_map(), not the flattened layers that checkerboard() returns.
json& hero(json& map) {
  return map["layers"][1]["layers"][1]["objects"][0];
}
json& ground(json& map) {
  return map["layers"][1]["layers"][0];
}

// Inheriting MapLoad gives each case its own fixture, with a new data folder and world, so one
// failed load cannot affect the next case.
class MapErrors : public MapLoad, public ::testing::WithParamInterface<BadMap> {};

TEST_P(MapErrors, NameTheMapAndTheLayerOrObject) {
  const BadMap& c = GetParam();
  json map = good_map();
  // The change must come before load(), which writes the map out as it then stands.
  c.change(map, data);
  std::string msg = load(map);
  ASSERT_NE(msg, "") << c.what << ": loaded";
  for (const std::string& part : c.message_parts)
    EXPECT_NE(msg.find(part), std::string::npos) << c.what << ": \"" << part << "\" not in " << msg;
  // Errors are to stay on one line even when a name from the map contains a line break; one of the
  // cases below has such a name.
  EXPECT_EQ(msg.find('\n'), std::string::npos) << c.what << ": more than one line: " << msg;
  EXPECT_EQ(world.find_object("watcher"), nullptr) << "half built";
}

void add(json& object, json prop) {
  object["properties"].push_back(std::move(prop));
}

// Cell positions in the messages follow from the index in a map 6 wide: data[12] is column 0, row
// 2. The id 4294967296 is 2 to the 32nd, the first value that no longer fits. The flag 0x20000000
// is Tiled's diagonal flip, which it uses for rotated tiles.
INSTANTIATE_TEST_SUITE_P(
    All, MapErrors,
    ::testing::Values(
        BadMap{"not orthogonal",
               [](json& m, auto&) { m["orientation"] = "isometric"; },
               {"level.tmj", "orientation", "\"isometric\""}},
        BadMap{"unknown class",
               [](json& m, auto&) { hero(m)["type"] = "Ghost"; },
               {"level.tmj", "object 1 \"hero\"", "unknown class \"Ghost\""}},
        BadMap{"class written as Tiled 1.9 does",
               [](json& m, auto&) { hero(m)["class"] = "Ghost"; },
               {"unknown class \"Ghost\""}},
        BadMap{"property naming no field",
               [](json& m, auto&) { add(hero(m), property("Recorder.colour", "int", 1)); },
               {"level.tmj", "object 1 \"hero\"", "Recorder.colour", "no field \"colour\""}},
        BadMap{
            "property of a component the template lacks",
            [](json& m, auto&) { add(hero(m), property("SpriteRenderer.sprite", "string", "x")); },
            {"object 1 \"hero\"", "no SpriteRenderer component"}},
        BadMap{"property without a class",
               [](json& m, auto&) { add(hero(m), property("speed", "float", 1)); },
               {"object 1 \"hero\": speed", "unknown property"}},
        BadMap{"wrong value type",
               [](json& m, auto&) {
                 hero(m)["properties"][0] = property("Recorder.count", "float", 1.5);
               },
               {"object 1 \"hero\": Recorder.count", "32-bit integer"}},
        BadMap{"the class's own check",
               [](json& m, auto&) { add(hero(m), property("Checked.size", "int", -3)); },
               {"object 1 \"hero\": Checked.size", "must not be negative"}},
        BadMap{"object property to no object",
               [](json& m, auto&) { hero(m)["properties"][2]["value"] = 99; },
               {"Recorder.target", "no object with id 99"}},
        BadMap{"list element missing",
               [](json& m, auto&) {
                 // Replaces the path property instead of adding to it, so nothing fills element 0
                 // and the list has a gap before element 1.
                 hero(m)["properties"][3] = property("Recorder.points[1]", "object", 2);
               },
               {"Recorder.points[1]", "element 0 is missing"}},
        BadMap{"tile id outside its tileset",
               [](json& m, auto&) { ground(m)["data"][0] = 999; },
               {"level.tmj", "layer \"ground\"", "column 0, row 0", "tile id 999",
                "outside its tileset"}},
        // Lists of ids are read packed; one that holds anything else is read as it is.
        BadMap{"a tile id that is text",
               [](json& m, auto&) { ground(m)["data"][5] = "x"; },
               {"layer \"ground\"", "data: expected tile ids, got \"x\""}},
        BadMap{"a tile id past 32 bits",
               [](json& m, auto&) { ground(m)["data"][23] = 4294967296u; },
               {"layer \"ground\"", "got 4294967296"}},
        BadMap{"a list inside the ids",
               [](json& m, auto&) { ground(m)["data"][0] = json::array({1}); },
               {"layer \"ground\"", "got [1]"}},
        BadMap{"rotated tile",
               [](json& m, auto&) { ground(m)["data"][12] = 2u | 0x20000000u; },
               {"layer \"ground\"", "column 0, row 2", "rotated"}},
        BadMap{"missing tileset image",
               [](json& m, probe::DataDir& d) {
                 // The tileset file itself is complete and only its image is absent, so the error
                 // has to name the tileset file and its image field.
                 d.write("tiles/gone.tsj", R"({"columns": 8, "image": "../sprites/tiles/gone.png",
                     "tilecount": 40, "tilewidth": 16, "tileheight": 16})");
                 m["tilesets"][0]["source"] = "../tiles/gone.tsj";
               },
               {"gone.tsj", "image", "gone.png", "does not exist"}},
        BadMap{"missing tileset",
               [](json& m, auto&) { m["tilesets"][0]["source"] = "../tiles/none.tsj"; },
               {"level.tmj", "tileset 0", "none.tsj"}},
        BadMap{"embedded tileset",
               [](json& m, auto&) {
                 m["tilesets"][0] = {{"firstgid", 1}, {"image", "x.png"}};
               },
               {"level.tmj", "tileset 0", "embedded"}},
        BadMap{"compressed layer",
               [](json& m, auto&) {
                 // The ground layer is a plain array by default, so the encoding has to be set
                 // along with the compression.
                 ground(m)["encoding"] = "base64";
                 ground(m)["compression"] = "zlib";
                 ground(m)["data"] = "eJw=";
               },
               {"layer \"ground\"", "compressed"}},
        BadMap{"base64 layer cut short inside its last id",
               [](json& m, auto&) {
                 // 24 ids encode to 128 digits, and cutting 6 leaves 122: 30 whole groups (90
                 // bytes) and two digits that hold one more byte. 91 bytes are 22 complete ids and
                 // three bytes of the next, which is id 22 counted from 0.
                 std::string text = base64(std::vector<uint32_t>(24, 0));
                 m["layers"][0]["data"] = text.substr(0, text.size() - 6);
               },
               {"level.tmj", "layer \"back\"", "ends inside tile id 22", "cut short"}},
        BadMap{
            "base64 layer one id short",
            [](json& m, auto&) { m["layers"][0]["data"] = base64(std::vector<uint32_t>(23, 0)); },
            {"layer \"back\"", "expected 24 tile ids, got 23"}},
        BadMap{"infinite map", [](json& m, auto&) { m["infinite"] = true; }, {"infinite"}},
        // Flags of another type were once an exception of the JSON library, not a DataError.
        BadMap{"infinite not a flag",
               [](json& m, auto&) { m["infinite"] = json::array(); },
               {"level.tmj: map: infinite: expected true or false, got []"}},
        BadMap{"point not a flag",
               [](json& m, auto&) { hero(m)["point"] = "yes"; },
               {"object 1 \"hero\": point: expected true or false, got \"yes\""}},
        BadMap{"ellipse not a flag",
               [](json& m, auto&) { hero(m)["ellipse"] = 1; },
               {"object 1 \"hero\": ellipse: expected true or false, got 1"}},
        BadMap{"tiles of 32 pixels", [](json& m, auto&) { m["tilewidth"] = 32; }, {"tilewidth"}},
        BadMap{"unknown tile layer property",
               [](json& m, auto&) {
                 ground(m)["properties"].push_back(property("shiny", "bool", true));
               },
               {"layer \"ground\": property \"shiny\""}},
        BadMap{"a layer name holding a line break, shown escaped",
               [](json& m, auto&) {
                 ground(m)["name"] = "gro\nund";
                 // The odd name is no fault in itself, so an unknown property is added to provoke
                 // an error that has to quote the layer's name.
                 ground(m)["properties"].push_back(property("shiny", "bool", true));
               },
               {"layer \"gro\\nund\": property \"shiny\""}},
        BadMap{"image layer",
               [](json& m, auto&) {
                 m["layers"].push_back({{"type", "imagelayer"}, {"name", "sky"}});
               },
               {"layer \"sky\"", "image layers"}},
        BadMap{"tile object",
               [](json& m, auto&) { hero(m)["gid"] = 3; },
               {"object 1 \"hero\"", "tile objects"}}));

}  // namespace

namespace {

// The map's objects over one solid layer of side x side tiles, every other cell filled as on a
// checkerboard: no two cells merge, so each is a box of its own.
json checkerboard(int side) {
  json map = good_map();
  // The map's size and the layer's own size are both changed, so that they agree with each other
  // and with the side * side ids.
  map["width"] = side;
  map["height"] = side;
  // Cells whose row and column add up to an even number are filled, so filled cells touch only at
  // corners. That makes side * side / 2 of them, rounded up: 2048 for 64 and 65885 for 363.
  json data = json::array();
  for (int r = 0; r < side; ++r)
    for (int c = 0; c < side; ++c) data.push_back((r + c) % 2 ? 0 : 2);
  // A copy, taken while the group is still in place; it keeps the layer's name and its solid
  // property. The objects are copied too, since the watcher in load() refers to "spot". Both
  // copies must be made before "layers" is replaced.
  json layer = ground(map);
  layer["width"] = side;
  layer["height"] = side;
  layer["data"] = std::move(data);
  json things = map["layers"][1]["layers"][1];
  map["layers"] = json::array({std::move(layer), std::move(things)});
  return map;
}

TEST_F(MapLoad, ScatteredSolidCellsEachMakeABoxUpToALimit) {
  ASSERT_EQ(load(checkerboard(64)), "");
  size_t boxes = 0;
  for (auto& c : world.find_object("ground")->components())
    boxes += dynamic_cast<engine::BoxCollider*>(c.get()) != nullptr;
  EXPECT_EQ(boxes, 64u * 64u / 2);

  // 363 x 363 cells make 65885 boxes, past what one map may make.
  std::string msg = load(checkerboard(363));
  // 363 is the smallest side that goes over the limit: 362 x 362 cells would make 65522 boxes,
  // still under 65536. The message has to give the number of boxes as well as the limit.
  EXPECT_NE(msg.find("level.tmj: layer \"ground\": the solid cells make 65885 boxes; a map may "
                     "make at most 65536"),
            std::string::npos)
      << msg;
}

}  // namespace
