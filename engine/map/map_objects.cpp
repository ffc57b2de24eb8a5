/*
 * Turns a parsed Tiled map into object descriptions appended to a list of roots. A tile layer
 * becomes one object with a tile component per tileset in use and merged boxes if it is solid; a
 * drawn object becomes a copy of its class's template, or a bare marker when it has no class.
 * Builder works in two passes: it first gives each object its index among the roots, so that
 * properties can refer forward, then builds in that same order. Bad map data throws a DataError
 * naming the map and the place in it.
 */
#include "engine/map/map_objects.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <unordered_map>

#include "engine/base/error.h"
#include "engine/base/json_text.h"
#include "engine/object/registry.h"
#include "engine/physics/shapes.h"
#include "engine/physics/tile_merge.h"
#include "engine/render/tile_layer.h"
#include "engine/scene/field_reader.h"
#include "engine/scene/field_values.h"
#include "engine/scene/scene_parser.h"
#include "engine/scene/template.h"

namespace engine {
namespace {

using json = nlohmann::json;

// Pixels per world unit: one tile is one unit wide, so sizes counted in tiles need no conversion.
constexpr float kUnit = static_cast<float>(kMapTilePixels);

// Used for fields this code names itself. A missing one means the class has changed, not that the
// map is wrong, hence a logic_error instead of a DataError.
const FieldInfo& field_of(const ClassInfo& cls, const char* name) {
  const FieldInfo* f = cls.field(name);
  if (!f) throw std::logic_error(cls.name + " lost its field " + name);
  return *f;
}

// Drops an earlier value of the field before adding the new one, so a map's value replaces the
// template's and the last of two settings wins. Fields are matched by address, so f must be the
// class's own FieldInfo, not a copy.
void set_value(ComponentDesc& c, const FieldInfo& f, Value v) {
  std::erase_if(c.values, [&](const FieldValue& x) { return x.field == &f; });
  c.values.push_back({&f, std::move(v)});
}

// What a property's name says: [path/]Class.field[index].
struct PropertyTarget {
  std::string path, cls, field;
  // Stays -1 when the name has no [N], which means the field as a whole.
  int index = -1;
};

// Serves one map and is then dropped. It holds references to the map and the request, and its
// counters add up over all layers.
class Builder {
 public:
  Builder(const TiledMap& map, const MapRequest& request)
      : map_(map),
        request_(request),
        file_(map.file),
        fields_(file_, request.templates, request.data_dir) {}

  void build(std::vector<std::unique_ptr<ObjectDesc>>& roots);

 private:
  // Where an object ends up: its index among the roots and its name there. The object pointer
  // leads into the map's layers, so the map must stay unchanged while entries are in use.
  struct Entry {
    size_t root;
    const TiledObject* object;
    std::string name;
  };

  [[noreturn]] void fail(const std::string& where, const std::string& what) const {
    throw DataError(file_, where, what);
  }
  // Converts map pixels, y down from the top, into world units, y up from the bottom. In a map 10
  // tiles high, a point 2 tiles below the top gets y = 10 - 2 = 8.
  Vec3 world(double x, double y) const {
    return {static_cast<float>(x) / kUnit,
            static_cast<float>(map_.height * kMapTilePixels - y) / kUnit, 0};
  }
  std::string name_of(const TiledObject& o) const;
  std::unique_ptr<ObjectDesc> tile_layer(const TiledLayer& layer);
  std::unique_ptr<ObjectDesc> object(const TiledObject& o);
  std::unique_ptr<ObjectDesc> marker(const TiledObject& o);
  void place(const TiledObject& o, ObjectDesc& d) const;
  void apply_properties(ObjectDesc& copy, const TiledObject& o, const std::string& where);
  ObjectDesc* find_child(ObjectDesc& copy, const std::string& path, const std::string& where) const;
  // Where a "child/position" property puts the child, in the copy's frame.
  Vec3 child_position(const TiledProperty& p, const ObjectDesc& copy,
                      const std::string& where) const;
  PropertyTarget target_of(const std::string& name, const std::string& where) const;
  Value read_property(const TiledProperty& p, const FieldInfo& f, bool element,
                      const std::string& where) const;
  PathRef ref_to(const Entry& e, const std::string& vertex) const;

  const TiledMap& map_;
  const MapRequest& request_;
  std::string file_;  // before fields_, which keeps a reference to it
  FieldReader fields_;
  // Filled by the first pass of build, before any property is read; keyed by the object's id in
  // the map.
  std::unordered_map<int, Entry> by_id_;
  // Counts drawn objects together with their children; tile layers are not added.
  size_t objects_ = 0;
  // Counts the boxes made from solid tile layers, summed over the map; boxes inside templates are
  // not included.
  size_t colliders_ = 0;
};

// Called both for the by_id_ entries and for the built objects, so the name in a reference matches
// the root it points to. An unnamed object 7 without a class is called "object7".
std::string Builder::name_of(const TiledObject& o) const {
  if (!o.name.empty()) return o.name;
  if (!o.cls.empty()) return o.cls;  // a template's root bears the template's name
  return "object" + std::to_string(o.id);
}

// Builds a reference from the root's index and name. With a vertex it goes one step down, to the
// child that marker() named by number: vertex "3" of object 12 has the text "object 12/3".
PathRef Builder::ref_to(const Entry& e, const std::string& vertex) const {
  PathRef r;
  r.root = static_cast<int>(e.root);
  r.path = {e.name};
  r.text = "object " + std::to_string(e.object->id);
  if (!vertex.empty()) {
    r.path.push_back(vertex);
    r.text += "/" + vertex;
  }
  r.outer_scope = true;  // written in the map, which places the copy
  return r;
}

// Reads the layer's properties, sorts its cells by tileset, then adds the components. The cells
// are checked and the boxes counted before the first component is made.
std::unique_ptr<ObjectDesc> Builder::tile_layer(const TiledLayer& layer) {
  std::string where = layer_where(layer);
  auto d = std::make_unique<ObjectDesc>();
  d->name = layer.name;
  bool solid = false;
  int32_t order = 0;
  for (const TiledProperty& p : layer.properties) {
    std::string pw = where + ": property \"" + p.name + "\"";
    if (p.name == "solid" && p.type == "bool") {
      solid = p.value.get<bool>();
    } else if (p.name == "tag" && p.type == "string") {
      d->tag = p.value.get<std::string>();
    } else if (p.name == "layer" && (p.type == "string" || p.type == "int")) {
      d->layer = fields_.layer(p.value, pw);
    } else if (p.name == "sortingOrder" && p.type == "int") {
      const json& v = p.value;
      // Read as 64 bits first, because a value already cut to 32 bits could no longer be seen to
      // be out of range.
      if (v.get<int64_t>() < INT32_MIN || v.get<int64_t>() > INT32_MAX)
        fail(pw, "out of range for a 32-bit integer");
      order = static_cast<int32_t>(v.get<int64_t>());
    } else {
      fail(pw,
           "a tile layer takes solid (bool), tag (string), layer (string or int) and "
           "sortingOrder (int)");
    }
  }

  // Each tileset's cells, and which cells hold a tile at all.
  const size_t cells = layer.gids.size();
  // An inner list stays empty until a tile of its tileset turns up, and empty ones are skipped
  // later, so unused tilesets cost no component.
  std::vector<std::vector<int32_t>> codes(map_.tilesets.size());
  std::vector<bool> filled(cells, false);
  for (size_t i = 0; i < cells; ++i) {
    uint32_t gid = layer.gids[i];
    if (gid == 0) continue;
    auto cell_where = [&] {
      return where + ": column " + std::to_string(i % size_t(map_.width)) + ", row " +
             std::to_string(i / size_t(map_.width));
    };
    if (gid & (kTiledFlipDiagonal | kTiledRotateHex))
      fail(cell_where(), "rotated tiles are not read: mirror them instead");
    uint32_t id = gid & kTiledIdMask;
    // Walks back from the last tileset to the nearest one starting at or below the id, which
    // relies on tilesets sorted by first_gid. With first ids 1 and 101, id 105 stops at the second
    // and id 40 at the first.
    size_t t = map_.tilesets.size();
    while (t > 0 && map_.tilesets[t - 1].first_gid > id) --t;
    // t is tested first because t - 1 would wrap at 0. After the loop first_gid is at most id, so
    // the unsigned difference cannot wrap; the count test then catches ids past the tileset's end
    // or in a gap before the next.
    if (t == 0 || id - map_.tilesets[t - 1].first_gid >= uint32_t(map_.tilesets[t - 1].count)) {
      std::string which = t == 0 ? std::string("it comes before every tileset")
                                 : "the tileset " + map_.tilesets[t - 1].file + " holds ids " +
                                       std::to_string(map_.tilesets[t - 1].first_gid) + " to " +
                                       std::to_string(map_.tilesets[t - 1].first_gid +
                                                      uint32_t(map_.tilesets[t - 1].count) - 1);
      fail(cell_where(), "tile id " + std::to_string(id) + " is outside its tileset: " + which);
    }
    const TiledTileset& ts = map_.tilesets[t - 1];
    std::vector<int32_t>& c = codes[t - 1];
    // The grid covers the whole layer, with 0 for cells that are empty or belong to another
    // tileset.
    if (c.empty()) c.assign(cells, 0);
    // Counted from 1 so that 0 can mean no tile: id 105 in a tileset starting at 101 becomes 5.
    // The flip bits are then added to that number.
    int32_t code = static_cast<int32_t>(id - ts.first_gid + 1);
    if (gid & kTiledFlipX) code |= kTileFlipX;
    if (gid & kTiledFlipY) code |= kTileFlipY;
    c[i] = code;
    filled[i] = true;
  }

  // The boxes are counted before anything is built, so a map that makes too many costs little.
  std::vector<TileRect> rects;
  if (solid) {
    // Merged over the cells of all tilesets together, so a block drawn from two tilesets can still
    // become one box.
    rects = merge_solid_cells(filled, map_.width);
    colliders_ += rects.size();
    if (colliders_ > kMaxMapColliders)
      fail(where, "the solid cells make " + std::to_string(rects.size()) +
                      " boxes; a map may make at most " + std::to_string(kMaxMapColliders) +
                      " (join solid cells into larger blocks)");
  }

  const ClassInfo& tiles = *registry().find<TileLayer>();
  for (size_t t = 0; t < codes.size(); ++t) {
    if (codes[t].empty()) continue;
    ComponentDesc c;
    c.cls = &tiles;
    set_value(c, field_of(tiles, "sprite"), {map_.tilesets[t].art});
    set_value(c, field_of(tiles, "columns"), {int32_t(map_.width)});
    set_value(c, field_of(tiles, "sortingOrder"), {order});
    // An opaque layer leaves the colour unset and keeps the field's own default.
    if (layer.opacity < 1) set_value(c, field_of(tiles, "color"), {Color{1, 1, 1, layer.opacity}});
    ValueList list;
    list.reserve(cells);
    for (int32_t code : codes[t]) list.push_back({code});
    set_value(c, field_of(tiles, "tiles"), {std::move(list)});
    check_component(c, file_, where + ": TileLayer", request_.data_dir);
    d->components.push_back(std::move(c));
  }

  const ClassInfo& box = *registry().find<BoxCollider>();
  for (const TileRect& r : rects) {
    ComponentDesc c;
    c.cls = &box;
    set_value(c, field_of(box, "size"), {Vec2{float(r.columns), float(r.rows)}});
    // The offset is the box's centre, measured from the map's bottom left with y up. In a map 10
    // high, a rectangle at column 2, row 3, 4 wide and 2 high gets x = 2 + 2 = 4 and y = 10 - 3 -
    // 1 = 6.
    set_value(c, field_of(box, "offset"),
              {Vec2{r.column + r.columns * 0.5f, map_.height - r.row - r.rows * 0.5f}});
    d->components.push_back(std::move(c));
  }
  return d;
}

// Sets rotation and position and nothing else. The angle changes sign because the map turns
// clockwise with y down, while the world has y up. Shapes other than rectangles sit at their own
// point; rectangles are placed by their centre.
void Builder::place(const TiledObject& o, ObjectDesc& d) const {
  d.rotation = Quat::about_z(-static_cast<float>(o.rotation));
  if (o.shape != TiledShape::Rectangle) {
    d.position = world(o.x, o.y);
    return;
  }
  // Tiled turns a rectangle about its top-left corner (clockwise, y down).
  double a = o.rotation * std::numbers::pi / 180, hw = o.width / 2, hh = o.height / 2;
  // Turns the vector from corner to centre, still in pixels. A 32 by 16 rectangle at (0, 0) turned
  // by 90 degrees has hw = 16 and hh = 8, so its centre is at (-8, 16) before world() flips y.
  d.position =
      world(o.x + hw * std::cos(a) - hh * std::sin(a), o.y + hw * std::sin(a) + hh * std::cos(a));
}

// Makes a plain object for a point, rectangle or path without a class. Each vertex of a path
// becomes a child named by its index from 0, the name that ref_to uses to reach it.
std::unique_ptr<ObjectDesc> Builder::marker(const TiledObject& o) {
  std::string where = object_where(o);
  if (!o.properties.empty())
    fail(where + ": property \"" + o.properties.front().name + "\"",
         "an object without a class takes no properties: give it the class of a template");
  auto d = std::make_unique<ObjectDesc>();
  d->name = name_of(o);
  place(o, *d);
  for (size_t i = 0; i < o.points.size(); ++i) {
    auto v = std::make_unique<ObjectDesc>();
    v->name = std::to_string(i);
    // Vertices are relative to the object, so y just changes sign; the map's height already went
    // into the object's own position.
    v->position = {o.points[i].x / kUnit, -o.points[i].y / kUnit, 0};
    d->children.push_back(std::move(v));
  }
  return d;
}

// The order matters: the copy is placed before its properties are applied, because a
// child/position property is worked out from the copy's position.
std::unique_ptr<ObjectDesc> Builder::object(const TiledObject& o) {
  std::string where = object_where(o);
  if (o.cls.empty()) return marker(o);
  if (o.shape == TiledShape::Polyline || o.shape == TiledShape::Polygon)
    fail(where,
         "a polyline or polygon is a path and takes no class: give the class to a point "
         "or a rectangle and let its property refer to the path");
  const Template* t = nullptr;
  try {
    t = &request_.templates(o.cls, true);
  } catch (const DataError& e) {
    // Tells a class with no template file from a template that exists but fails to load, and
    // reports both at the object in the map. The loader's own message is kept in the second case.
    if (!std::filesystem::exists(request_.data_dir / "templates" / (o.cls + ".json")))
      fail(where, "unknown class \"" + o.cls + "\": no template of that name (templates/" + o.cls +
                      ".json)");
    fail(where, "class \"" + o.cls + "\": the template cannot be placed: " + e.what());
  }
  // A deep copy, so that properties change this object and not the template other objects share.
  auto d = clone_desc(t->root());
  d->scope_root = true;
  d->name = name_of(o);
  place(o, *d);
  apply_properties(*d, o, where);
  return d;
}

// Splits at the last dot, then at the last slash before it: "body/arm/Gun.shots[2]" gives path
// "body/arm", class "Gun", field "shots" and index 2. Without a slash the path stays empty and
// means the copy itself. The caller has made sure that there is a dot.
PropertyTarget Builder::target_of(const std::string& name, const std::string& where) const {
  PropertyTarget t;
  size_t dot = name.rfind('.');
  std::string left = name.substr(0, dot), right = name.substr(dot + 1);
  size_t slash = left.rfind('/');
  if (slash != std::string::npos) {
    t.path = left.substr(0, slash);
    left = left.substr(slash + 1);
  }
  t.cls = left;
  t.field = right;
  if (!right.empty() && right.back() == ']') {
    size_t open = right.find('[');
    std::string digits =
        open == std::string::npos ? "" : right.substr(open + 1, right.size() - open - 2);
    // Four digits at most keep the index to 9999, which bounds the list grown for it and keeps
    // stoi in range. A "]" without "[" leaves digits empty and fails here, before open is used.
    if (digits.empty() || digits.size() > 4 ||
        digits.find_first_not_of("0123456789") != std::string::npos)
      fail(where, "expected Class.field[N], N a list position from 0");
    t.field = right.substr(0, open);
    t.index = std::stoi(digits);
  }
  if (t.cls.empty() || t.field.empty()) fail(where, "expected Class.field");
  return t;
}

// Turns a property into a value for field f, or for one item of it when element is true. Object
// properties become references directly; others are brought into JSON form and go through the same
// FieldReader as the rest.
Value Builder::read_property(const TiledProperty& p, const FieldInfo& f, bool element,
                             const std::string& where) const {
  bool reference = f.kind == FieldKind::Object || f.kind == FieldKind::Component;
  bool many = f.list && !element;
  if (p.type == "object") {
    if (!reference)
      fail(where, std::string("an object property fits a field that refers to objects; this one "
                              "holds ") +
                      (f.list ? "a list of " : "") + field_kind_name(f.kind));
    int id = p.value.get<int>();
    // Id 0 is Tiled's unset object reference: it clears the field instead of failing the lookup.
    if (id == 0) return many ? Value{ValueList{}} : Value{PathRef{}};
    auto it = by_id_.find(id);
    if (it == by_id_.end()) fail(where, "no object with id " + std::to_string(id) + " in the map");
    const Entry& e = it->second;
    bool path = e.object->shape == TiledShape::Polyline || e.object->shape == TiledShape::Polygon;
    Value v;
    // In a whole list, a path spreads into one reference per vertex, so three points give children
    // "0", "1" and "2". Another object gives a list of one, and a field or element that holds a
    // single reference gets the path object itself.
    if (many) {
      ValueList list;
      if (path)
        for (size_t i = 0; i < e.object->points.size(); ++i)
          list.push_back({ref_to(e, std::to_string(i))});
      else
        list.push_back({ref_to(e, "")});
      v.v = std::move(list);
    } else {
      v.v = ref_to(e, "");
    }
    // Component fields still need the target to hold the right component.
    return v;
  }
  json j = p.value;
  if (p.type == "color") {
    std::string s = p.value.get<std::string>();
    if (!s.empty() && s[0] == '#') s = s.substr(1);
    if ((s.size() != 6 && s.size() != 8) ||
        s.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
      fail(where, "expected a colour #AARRGGBB, got \"" + p.value.get<std::string>() + "\"");
    // Six digits carry no alpha, so full opacity is put in front to get the same AARRGGBB layout.
    if (s.size() == 6) s = "ff" + s;
    auto byte = [&](size_t i) { return std::stoi(s.substr(i, 2), nullptr, 16) / 255.0; };
    // Alpha moves from first to last: #80ff0000 becomes [1, 0, 0, 0.502].
    j = json::array({byte(2), byte(4), byte(6), byte(0)});
  } else if (p.type == "string" || p.type == "file") {
    // Fields that hold text, and single references, take the string as it is. The others, and
    // whole lists of any kind, need it parsed as JSON, since a Tiled string is the way to write a
    // vector or a list.
    bool text = !many && (f.kind == FieldKind::String || f.kind == FieldKind::Sound ||
                          f.kind == FieldKind::Template || reference);
    if (!text) {
      try {
        j = parse_json_text(p.value.get<std::string>(), file_);
      } catch (const DataError&) {
        fail(where, std::string("expected ") + (many ? "a list" : field_kind_name(f.kind)) +
                        " written as JSON (\"[1, 2]\", \"[\\\"a\\\", \\\"b\\\"]\"), got \"" +
                        p.value.get<std::string>() + "\"");
      }
    }
  }
  return fields_.value(j, f, element, where, true);
}

ObjectDesc* Builder::find_child(ObjectDesc& copy, const std::string& path,
                                const std::string& where) const {
  ObjectDesc* target = desc_at(copy, path);
  if (!target) fail(where, "the template has no object \"" + path + "\"");
  return target;
}

Vec3 Builder::child_position(const TiledProperty& p, const ObjectDesc& copy,
                             const std::string& where) const {
  if (p.type == "object") {
    auto it = by_id_.find(p.value.get<int>());
    if (it == by_id_.end())
      fail(where, "no object with id " + std::to_string(p.value.get<int>()) + " in the map");
    // A scratch description, so that place() gives the target's position by the same rules as when
    // it is built: a rectangle counts by its centre.
    ObjectDesc at;
    place(*it->second.object, at);
    return at.position - copy.position;
  }
  if (p.type != "string")
    fail(where, "expected an object of the map, or a local position written \"[x, y]\"");
  json j;
  try {
    j = parse_json_text(p.value.get<std::string>(), file_);
  } catch (const DataError&) {
    fail(where, "expected a local position written \"[x, y]\"");
  }
  return fields_.vec(j, where, true, true);
}

// Works in stages: read the properties in order, join the lists given by elements, take the box
// size from the drawn rectangle, then check the changed components. Pointers to components are
// kept throughout, so no stage may add or remove a component or child.
void Builder::apply_properties(ObjectDesc& copy, const TiledObject& o, const std::string& where) {
  std::vector<ComponentDesc*> touched;
  struct Elements {
    ComponentDesc* comp;
    const FieldInfo* field;
    std::vector<std::optional<Value>> values;
    std::string where;
  };
  std::vector<Elements> lists;
  // Fields set without an index, remembered so that a list given both whole and by elements can be
  // refused whichever came first.
  std::vector<std::pair<ComponentDesc*, const FieldInfo*>> whole;
  // Set when a property names the root box's size; the drawn rectangle then leaves it alone.
  bool sized = false;
  const ClassInfo* box = registry().find<BoxCollider>();
  for (const TiledProperty& p : o.properties) {
    std::string pw = where + ": " + p.name;
    if (p.name.find('.') == std::string::npos) {
      const std::string kPosition = "/position";
      // The name must be longer than "/position", so that there is a child's path in front of it;
      // the bare suffix is reported as unknown.
      if (p.name.size() > kPosition.size() &&
          p.name.compare(p.name.size() - kPosition.size(), kPosition.size(), kPosition) == 0) {
        ObjectDesc* child =
            find_child(copy, p.name.substr(0, p.name.size() - kPosition.size()), pw);
        child->position = child_position(p, copy, pw);
        continue;
      }
      if (p.name == "tag" && p.type == "string") {
        copy.tag = p.value.get<std::string>();
      } else if (p.name == "layer" && (p.type == "string" || p.type == "int")) {
        copy.layer = fields_.layer(p.value, pw);
      } else if (p.name == "active" && p.type == "bool") {
        copy.active = p.value.get<bool>();
      } else {
        fail(pw,
             "unknown property: properties name fields as Class.field (child/Class.field "
             "on a child), or are tag (string), layer (string or int), active (bool) or "
             "child/position");
      }
      continue;
    }
    PropertyTarget t = target_of(p.name, pw);
    ObjectDesc* target = find_child(copy, t.path, pw);
    ComponentDesc* comp = nullptr;
    // Takes the first component of that class; a second one of the same class on the object cannot
    // be named by a property.
    for (ComponentDesc& c : target->components)
      if (c.cls->name == t.cls) {
        comp = &c;
        break;
      }
    if (!comp) {
      // A class that does not exist and one that the template merely lacks get different messages.
      if (!registry().find(t.cls)) fail(pw, "unknown class \"" + t.cls + "\"");
      fail(pw, "the template has no " + t.cls + " component" +
                   (t.path.empty() ? "" : " on \"" + t.path + "\""));
    }
    const FieldInfo* f = comp->cls->field(t.field);
    if (!f) fail(pw, t.cls + " has no field \"" + t.field + "\"");
    if (t.index >= 0) {
      if (!f->list) fail(pw, t.cls + "." + t.field + " is not a list");
      auto it = std::find_if(lists.begin(), lists.end(),
                             [&](const Elements& e) { return e.comp == comp && e.field == f; });
      if (it == lists.end()) it = lists.insert(lists.end(), Elements{comp, f, {}, pw});
      // Grown as needed, so elements may come in any order: [2] before [0] makes three slots, the
      // first two still empty.
      if (it->values.size() <= size_t(t.index)) it->values.resize(size_t(t.index) + 1);
      it->values[size_t(t.index)] = read_property(p, *f, true, pw);
    } else {
      set_value(*comp, *f, read_property(p, *f, false, pw));
      whole.push_back({comp, f});
    }
    if (comp->cls == box && f->name == "size" && target == &copy) sized = true;
    if (std::find(touched.begin(), touched.end(), comp) == touched.end()) touched.push_back(comp);
  }
  for (Elements& e : lists) {
    if (std::find(whole.begin(), whole.end(), std::pair{e.comp, e.field}) != whole.end())
      fail(e.where, "the list is given whole and by its elements");
    ValueList list;
    for (size_t i = 0; i < e.values.size(); ++i) {
      // An empty slot is a gap in the numbering: with [0] and [2] given, this reports element 1.
      if (!e.values[i])
        fail(e.where, "element " + std::to_string(i) + " is missing: number the elements from 0");
      list.push_back(std::move(*e.values[i]));
    }
    // The joined list replaces the template's list; items of the template beyond the given ones
    // are not kept.
    set_value(*e.comp, *e.field, {std::move(list)});
  }
  // A drawn rectangle sizes the root's first BoxCollider, in world units. Rectangles without an
  // area and boxes sized by a property are left as they are.
  if (o.shape == TiledShape::Rectangle && o.width > 0 && o.height > 0 && !sized)
    for (ComponentDesc& c : copy.components)
      if (c.cls == box) {
        set_value(c, field_of(*box, "size"),
                  {Vec2{float(o.width) / kUnit, float(o.height) / kUnit}});
        if (std::find(touched.begin(), touched.end(), &c) == touched.end()) touched.push_back(&c);
        break;
      }
  // Checked once per component and after all changes, so that values depending on each other are
  // not judged half set.
  for (ComponentDesc* c : touched)
    check_component(*c, file_, where + ": " + c->cls->name, request_.data_dir);
}

// The two passes must step through layers and objects alike, since the indices given in the first
// are where the second pushes. Starting with 2 roots, a tile layer takes index 2 and the next two
// objects 3 and 4.
void Builder::build(std::vector<std::unique_ptr<ObjectDesc>>& roots) {
  // Every object's place among the roots first: properties may refer to objects further on.
  size_t next = roots.size();
  for (const TiledLayer& layer : map_.layers) {
    if (layer.tiles) {
      ++next;
      continue;
    }
    for (const TiledObject& o : layer.objects) by_id_[o.id] = {next++, &o, name_of(o)};
  }
  for (const TiledLayer& layer : map_.layers) {
    if (layer.tiles) {
      roots.push_back(tile_layer(layer));
      continue;
    }
    for (const TiledObject& o : layer.objects) {
      auto d = object(o);
      size_t count = 0;
      // Counts the object and its descendants with a stack of its own instead of recursion. A path
      // of three points counts as 4.
      std::vector<const ObjectDesc*> stack{d.get()};
      while (!stack.empty()) {
        const ObjectDesc* top = stack.back();
        stack.pop_back();
        ++count;
        for (const auto& c : top->children) stack.push_back(c.get());
      }
      objects_ += count;
      if (objects_ > kMaxSceneObjects)
        fail(object_where(o),
             "the map makes more than " + std::to_string(kMaxSceneObjects) + " objects");
      roots.push_back(std::move(d));
    }
  }
}

}  // namespace

void build_map_objects(const TiledMap& map, const MapRequest& request,
                       std::vector<std::unique_ptr<ObjectDesc>>& roots) {
  Builder(map, request).build(roots);
}

}  // namespace engine
