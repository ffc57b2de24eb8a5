/*
 * Turns scene and template JSON into trees of ObjectDesc and throws DataError at the first thing
 * wrong. parse_scene and parse_template each make one Parser, whose object method recurses down
 * the JSON, clones placed templates and merges overrides into the clones, while a running count
 * limits the size. References are checked in a second pass once every root exists, since a path
 * may lead to an object that comes later in the file. Placing a template goes through the lookup,
 * which may parse another file with a Parser of its own before this one goes on. A component's own
 * check runs on a temporary instance, so no world is needed.
 */
#include "engine/scene/scene_parser.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/base/error.h"
#include "engine/base/json_text.h"
#include "engine/object/registry.h"
#include "engine/scene/field_reader.h"
#include "engine/scene/field_values.h"
#include "engine/scene/template.h"

namespace engine {
namespace {

using json = nlohmann::json;

std::string type_name(const json& j) {
  return j.type_name();
}

class Parser {
 public:
  Parser(const std::string& file, const TemplateLookup& templates,
         const std::filesystem::path& data_dir)
      : file_(file),
        templates_(templates),
        data_dir_(data_dir),
        fields_(file, templates, data_dir) {}

  std::unique_ptr<ObjectDesc> object(const json& j, const std::string& parent_path, int depth);
  void check_refs(const std::vector<std::unique_ptr<ObjectDesc>>& roots);

 private:
  [[noreturn]] void fail(const std::string& where, const std::string& what) const {
    throw DataError(file_, where, what);
  }
  void read_transform(ObjectDesc& d, const json& j, const std::string& where);
  // check: run the class's own field check (overrides are checked once merged).
  void read_component(ObjectDesc& d, const json& j, const std::string& where, bool outer,
                      bool check = true);
  void read_override(ObjectDesc& copy, const json& j, const std::string& where);
  using Roots = std::vector<std::pair<std::string, const ObjectDesc*>>;
  void check_scope(const Roots& scope_roots, const Roots& outer_roots, const ObjectDesc& d,
                   const std::string& path);
  void check_value(const Value& v, const FieldInfo& f, const Roots& roots, const Roots& outer,
                   const std::string& where);

  void check_fields(const ComponentDesc& c, const std::string& where);
  // Counts objects about to be built at depth; fails past the limits.
  void count_objects(size_t objects, int deepest, const std::string& where,
                     const std::string& what);

  // The parser keeps references to its constructor arguments, so file name, lookup and data folder
  // must all outlive it.
  const std::string& file_;
  const TemplateLookup& templates_;
  const std::filesystem::path& data_dir_;
  FieldReader fields_;
  // Running total for one parser: the objects written directly and those of each placed template,
  // across all the roots it reads.
  size_t objects_ = 0;
};

// Objects in the tree and its depth (1 for a lone object).
void measure(const ObjectDesc& d, int depth, size_t& objects, int& deepest) {
  // Adds to the caller's counters, so both must start at 0. A template of a root and one child,
  // measured from depth 3, gives 2 objects and a deepest level of 4.
  ++objects;
  deepest = std::max(deepest, depth);
  for (const auto& c : d.children) measure(*c, depth + 1, objects, deepest);
}

void Parser::count_objects(size_t objects, int deepest, const std::string& where,
                           const std::string& what) {
  if (deepest > kMaxObjectDepth)
    fail(where, what + " nests objects deeper than " + std::to_string(kMaxObjectDepth) + " levels");
  objects_ += objects;
  if (objects_ > kMaxSceneObjects)
    fail(where, what + " makes " + std::to_string(objects_) + " objects, more than the " +
                    std::to_string(kMaxSceneObjects) + " one scene or template may build");
}

// A root has an empty parent path, so it gets no leading slash: "" and "arm" give "arm", "arm" and
// "hand" give "arm/hand".
std::string join(const std::string& a, const std::string& b) {
  return a.empty() ? b : a + "/" + b;
}

// Keys that are absent leave d as it is: the defaults for a new object, the template's own values
// for a placed copy.
void Parser::read_transform(ObjectDesc& d, const json& j, const std::string& where) {
  if (auto it = j.find("position"); it != j.end())
    d.position = fields_.vec(*it, where + ": position", true, true);
  if (auto it = j.find("rotation"); it != j.end()) {
    if (it->is_number()) {
      // A single number is a turn about z. It is wrapped as [0, 0, n] so that it passes the same
      // reading and checks as a full set of angles.
      Vec3 e = fields_.vec(json::array({0, 0, *it}), where + ": rotation", false, true);
      d.rotation = Quat::about_z(e.z);
    } else {
      d.rotation = Quat::from_euler(fields_.vec(*it, where + ": rotation", false, true));
    }
  }
  if (auto it = j.find("scale"); it != j.end()) {
    Vec3 s = fields_.vec(*it, where + ": scale", true, true);
    // A scale of two entries leaves z unstated, and z must be 1 so that the object keeps its
    // depth: [2, 3] becomes (2, 3, 1).
    if (it->size() == 2) s.z = 1;
    d.scale = s;
  }
}

// Appends one component to d. Every key but "class" and "enabled" must be a field of the class, so
// a misspelt field is an error and not silently dropped. outer tells the value reader that the
// text stands in the file placing a template, which matters for the scope of references.
void Parser::read_component(ObjectDesc& d, const json& j, const std::string& where, bool outer,
                            bool check) {
  if (!j.is_object()) fail(where, "a component must be an object with a \"class\"");
  auto cls_it = j.find("class");
  if (cls_it == j.end() || !cls_it->is_string()) fail(where, "component without a \"class\"");
  std::string cls_name = cls_it->get<std::string>();
  const ClassInfo* cls = registry().find(cls_name);
  if (!cls) fail(where, "unknown class \"" + cls_name + "\"");
  ComponentDesc c;
  c.cls = cls;
  std::string cw = where + ": " + cls_name;
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (it.key() == "class") continue;
    if (it.key() == "enabled") {
      if (!it->is_boolean()) fail(cw + ".enabled", "expected true or false");
      c.enabled = it->get<bool>();
      continue;
    }
    const FieldInfo* f = cls->field(it.key());
    if (!f) fail(cw, "unknown field \"" + it.key() + "\"");
    c.values.push_back({f, fields_.value(*it, *f, false, cw + "." + it.key(), outer)});
  }
  if (check) check_fields(c, cw);
  d.components.push_back(std::move(c));
}

void Parser::check_fields(const ComponentDesc& c, const std::string& where) {
  check_component(c, file_, where, data_dir_);
}

// Changes one component that a placed copy got from its template. The override is first read as a
// component of its own into a scratch object, then its values are merged into the target.
void Parser::read_override(ObjectDesc& copy, const json& j, const std::string& where) {
  if (!j.is_object()) fail(where, "an override must be an object with a \"class\"");
  ObjectDesc* target = &copy;
  // A copy, because "at" is removed below: read_component would take it for a field name.
  json body = j;
  if (auto at = j.find("at"); at != j.end()) {
    if (!at->is_string()) fail(where + ".at", "expected a path below the copy");
    std::string p = at->get<std::string>();
    target = desc_at(copy, p);
    if (!target) fail(where + ".at", "no object \"" + p + "\" in the template");
    body.erase("at");
  }
  auto cls_it = body.find("class");
  if (cls_it == body.end() || !cls_it->is_string()) fail(where, "override without a \"class\"");
  const std::string cls_name = cls_it->get<std::string>();
  ComponentDesc* comp = nullptr;
  // With several components of the same class on the object, the first one takes the override.
  for (auto& c : target->components)
    if (c.cls->name == cls_name) {
      comp = &c;
      break;
    }
  if (!comp) fail(where, "the template has no component of class \"" + cls_name + "\" there");
  ObjectDesc scratch;
  // The class check is held back here, since the override alone may hold only some of the fields
  // and would be judged with defaults in place of the template's values.
  read_component(scratch, body, where, true, false);
  ComponentDesc& o = scratch.components.front();
  // Only an "enabled" that was written counts. The scratch component starts as enabled, so copying
  // it blindly would switch on a component the template has off.
  comp->enabled = body.contains("enabled") ? o.enabled : comp->enabled;
  for (auto& v : o.values) {
    // The old value goes before the new one is added, so a field has one value after the merge.
    // With speed 2 and health 5 in the template, an override of speed 3 leaves health 5 and speed
    // 3. A list is replaced whole, not joined.
    std::erase_if(comp->values, [&](const FieldValue& x) { return x.field == v.field; });
    comp->values.push_back(std::move(v));
  }
  check_fields(*comp, where + ": " + cls_name);
}

// Reads one object and, through recursion, its children. Roots come in at depth 0, and the depth
// is tested before anything else so that deep nesting ends in an error before it can exhaust the
// stack.
std::unique_ptr<ObjectDesc> Parser::object(const json& j, const std::string& parent_path,
                                           int depth) {
  if (depth > kMaxObjectDepth)
    fail(parent_path, "objects nested deeper than " + std::to_string(kMaxObjectDepth) + " levels");
  if (!j.is_object()) fail(parent_path, "expected an object, got " + type_name(j));
  static const char* kKeys[] = {"name",     "tag",      "layer",   "active",
                                "position", "rotation", "scale",   "components",
                                "children", "template", "override"};
  std::unique_ptr<ObjectDesc> d;
  std::string where;
  auto tpl_it = j.find("template");
  if (tpl_it != j.end()) {
    if (!tpl_it->is_string()) fail(parent_path, "\"template\" must be a template name");
    std::string tname = tpl_it->get<std::string>();
    const Template* t = nullptr;
    try {
      // Asks for placing, as the content is needed now. A template that is still loading, because
      // it places itself directly or through others, therefore gives an error here.
      t = &templates_(tname, true);
    } catch (const DataError& e) {
      // Wraps the inner error so that the message names both the object in this file and the
      // trouble in the template.
      fail(join(parent_path, tname), std::string("template cannot be placed: ") + e.what());
    }
    size_t objects = 0;
    int deepest = 0;
    // Measured from the depth of this object and counted before the clone, so a tree past the
    // limits is refused without being copied.
    measure(t->root(), depth, objects, deepest);
    count_objects(objects, deepest, join(parent_path, tname),
                  "placing template \"" + tname + "\" here");
    d = clone_desc(t->root());
    d->scope_root = true;
    std::string name =
        j.contains("name") && j["name"].is_string() ? j["name"].get<std::string>() : d->name;
    where = join(parent_path, name);
  } else {
    auto name_it = j.find("name");
    if (name_it == j.end() || !name_it->is_string())
      fail(parent_path.empty() ? "(root)" : parent_path, "object without a \"name\"");
    d = std::make_unique<ObjectDesc>();
    d->name = name_it->get<std::string>();
    where = join(parent_path, d->name);
    count_objects(1, depth, where, "this object");
    if (j.contains("override")) fail(where, "\"override\" needs a \"template\"");
  }
  // Done once where is known, so the message can name the object. A new key must be added to kKeys
  // as well as read below.
  for (auto it = j.begin(); it != j.end(); ++it) {
    bool ok = false;
    for (const char* k : kKeys) ok = ok || it.key() == k;
    if (!ok) fail(where, "unknown key \"" + it.key() + "\"");
  }
  if (auto it = j.find("name"); it != j.end()) {
    if (!it->is_string()) fail(where + ": name", "expected a string");
    // For a placed copy this changes the object's name only. scope_name stays the template's, so
    // paths written inside the template still match.
    d->name = it->get<std::string>();
  }
  if (auto it = j.find("tag"); it != j.end()) {
    if (!it->is_string()) fail(where + ": tag", "expected a string");
    d->tag = it->get<std::string>();
  }
  if (auto it = j.find("layer"); it != j.end()) d->layer = fields_.layer(*it, where + ": layer");
  if (auto it = j.find("active"); it != j.end()) {
    if (!it->is_boolean()) fail(where + ": active", "expected true or false");
    d->active = it->get<bool>();
  }
  read_transform(*d, j, where);
  if (auto it = j.find("components"); it != j.end()) {
    if (!it->is_array()) fail(where + ": components", "expected a list");
    // On a placed copy these are added after the template's own components. They are written in
    // the placing file, so scope_root is passed as outer and their references resolve there.
    for (size_t i = 0; i < it->size(); ++i) read_component(*d, (*it)[i], where, d->scope_root);
  }
  // Comes after the components, so an override can find one that was just added if the template
  // has none of that class.
  if (auto it = j.find("override"); it != j.end()) {
    if (!it->is_array()) fail(where + ": override", "expected a list");
    for (size_t i = 0; i < it->size(); ++i)
      read_override(*d, (*it)[i], where + ": override[" + std::to_string(i) + "]");
  }
  if (auto it = j.find("children"); it != j.end()) {
    if (!it->is_array()) fail(where + ": children", "expected a list");
    for (const json& c : *it) {
      auto child = object(c, where, depth + 1);
      // Children added to a placed copy are written in the outer file.
      d->children.push_back(std::move(child));
    }
  }
  return d;
}

// Down from the root that path[0] names, through path[1...].
const ObjectDesc* walk_from(const ObjectDesc* cur, const std::vector<std::string>& path) {
  for (size_t i = 1; cur && i < path.size(); ++i) {
    const ObjectDesc* next = nullptr;
    for (auto& c : cur->children)
      if (c->name == path[i]) {
        next = c.get();
        break;
      }
    cur = next;
  }
  return cur;
}

// The path must not be empty, as path[0] is read at once; check_value returns early for empty
// ones. The first root of a name wins.
const ObjectDesc* walk(const std::vector<std::pair<std::string, const ObjectDesc*>>& roots,
                       const std::vector<std::string>& path) {
  const ObjectDesc* cur = nullptr;
  for (const auto& [name, r] : roots)
    if (name == path[0]) {
      cur = r;
      break;
    }
  return walk_from(cur, path);
}

void Parser::check_value(const Value& v, const FieldInfo& f, const Roots& roots, const Roots& outer,
                         const std::string& where) {
  // A list shares one field, so each element is checked against the same field, with its index
  // added to the message.
  if (auto* list = std::get_if<ValueList>(&v.v)) {
    for (size_t i = 0; i < list->size(); ++i)
      check_value((*list)[i], f, roots, outer, where + "[" + std::to_string(i) + "]");
    return;
  }
  auto* r = std::get_if<PathRef>(&v.v);
  // Plain values need no check here, and an empty path is a null reference, which is allowed.
  if (!r || r->path.empty()) return;
  const Roots& scope = r->outer_scope ? outer : roots;
  const ObjectDesc* target = nullptr;
  // With a root index the name in path[0] is not compared. An index past the end leaves target
  // null and fails like an unknown path.
  if (r->root >= 0) {
    if (static_cast<size_t>(r->root) < scope.size())
      target = walk_from(scope[static_cast<size_t>(r->root)].second, r->path);
  } else {
    target = walk(scope, r->path);
  }
  if (!target) fail(where, "no object at \"" + r->text + "\"");
  if (f.kind != FieldKind::Component) return;
  int matches = 0;
  for (const ComponentDesc& c : target->components) {
    // accepts tests an instance, not a ClassInfo, so a temporary one is made for each component of
    // the target.
    std::unique_ptr<Component> probe = c.cls->make();
    if (f.accepts(probe.get())) ++matches;
  }
  // index counts from 0 among the matching components: index 1 needs at least two matches, index 0
  // needs one.
  if (matches <= r->index)
    fail(where, "object \"" + r->text + "\" has no component of the field's type" +
                    (r->index ? " at that index" : ""));
}

// Walks the tree with two sets of roots: those that ordinary references start from, and those for
// references marked outer_scope.
void Parser::check_scope(const Roots& scope_roots, const Roots& outer_roots, const ObjectDesc& d,
                         const std::string& path) {
  const Roots* roots = &scope_roots;
  const Roots* outer = &outer_roots;
  Roots own;
  if (d.scope_root) {
    // Inside a placed template the only root is the template's own, under its scope name, and the
    // surrounding roots become the outer ones. For B placed inside A, references in B start at B
    // and its outer ones at A. own must stay alive until the children are checked, as they get its
    // address.
    own.push_back({d.scope_name, &d});
    outer = &scope_roots;
    roots = &own;
  }
  for (const ComponentDesc& c : d.components)
    for (const FieldValue& fv : c.values)
      check_value(fv.value, *fv.field, *roots, *outer,
                  path + ": " + c.cls->name + "." + fv.field->name);
  for (auto& ch : d.children) check_scope(*roots, *outer, *ch, path + "/" + ch->name);
}

void Parser::check_refs(const std::vector<std::unique_ptr<ObjectDesc>>& roots) {
  Roots r;
  for (auto& o : roots) r.push_back({o->name, o.get()});
  // At the top there is no further scope, so the same roots serve as both.
  for (auto& o : roots) check_scope(r, r, *o, o->name);
}

}  // namespace

ObjectDesc* desc_at(ObjectDesc& root, const std::string& path) {
  ObjectDesc* target = &root;
  size_t start = 0;
  // For "arm/hand" the first pass takes "arm" and moves start to 4, the second takes "hand" and
  // stops, as no slash follows. With a trailing slash, one more pass looks for a child with an
  // empty name.
  while (!path.empty() && start <= path.size()) {
    size_t slash = path.find('/', start);
    std::string seg =
        path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    ObjectDesc* next = nullptr;
    for (auto& ch : target->children)
      if (ch->name == seg) {
        next = ch.get();
        break;
      }
    if (!next) return nullptr;
    target = next;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return target;
}

// Written out by hand because children are held by unique_ptr, which cannot be copied. A field
// added to ObjectDesc must be added here too, or placed copies lose it.
std::unique_ptr<ObjectDesc> clone_desc(const ObjectDesc& d) {
  auto c = std::make_unique<ObjectDesc>();
  c->name = d.name;
  c->tag = d.tag;
  c->layer = d.layer;
  c->active = d.active;
  c->position = d.position;
  c->rotation = d.rotation;
  c->scale = d.scale;
  c->scope_root = d.scope_root;
  c->scope_name = d.scope_name;
  c->components = d.components;
  for (auto& ch : d.children) c->children.push_back(clone_desc(*ch));
  return c;
}

void check_component(const ComponentDesc& c, const std::string& file, const std::string& where,
                     const std::filesystem::path& data_dir) {
  if (!c.cls->check) return;
  // A throwaway instance with the plain values set; nothing of the world is touched.
  std::unique_ptr<Component> probe = c.cls->make();
  // References get an empty callback and so stay unset, since the objects they point to do not
  // exist yet.
  for (const FieldValue& fv : c.values)
    write_field_value(*fv.field, fv.value, fv.field->access(*probe), [](const PathRef&, void*) {});
  FieldCheck check(data_dir);
  c.cls->check(*probe, check);
  if (check.errors().empty()) return;
  // Only the first complaint is reported. One without a field name is put down to the component as
  // a whole.
  const auto& [field, message] = check.errors().front();
  throw DataError(file, field.empty() ? where : where + "." + field, message);
}

std::unique_ptr<SceneDesc> parse_scene(std::string_view text, const std::string& file,
                                       const TemplateLookup& templates,
                                       const std::filesystem::path& data_dir,
                                       const MapReader* maps) {
  json j = parse_json_text(text, file);
  if (!j.is_object()) throw DataError(file, "", "a scene must be a JSON object with \"objects\"");
  for (auto it = j.begin(); it != j.end(); ++it)
    if (it.key() != "objects" && it.key() != "map" && it.key() != "mapOrigin")
      throw DataError(file, "", "unknown key \"" + it.key() + "\"");
  auto objs = j.find("objects");
  if (objs == j.end() || !objs->is_array()) throw DataError(file, "", "\"objects\" must be a list");
  Parser p(file, templates, data_dir);
  auto scene = std::make_unique<SceneDesc>();
  scene->file = file;
  if (auto m = j.find("map"); m != j.end()) {
    if (!m->is_string() || m->get<std::string>().empty())
      throw DataError(file, "map", "expected the name of a map under maps/");
    // Covers both a null pointer and a reader that is present but empty.
    if (!maps || !*maps) throw DataError(file, "map", "this world reads no maps");
    (*maps)(MapRequest{m->get<std::string>(), file, templates, data_dir}, scene->roots);
    // The map's bottom-left corner stands at the origin the scene gives, for a level that
    // needs the world's coordinates elsewhere (a boss that patrols between fixed x).
    if (auto o = j.find("mapOrigin"); o != j.end()) {
      const Vec3 at = FieldReader(file, templates, data_dir).vec(*o, "mapOrigin", true, false);
      // Only roots are moved, and before the scene's own objects are added, so those keep the
      // positions they are written with.
      for (auto& root : scene->roots) root->position = root->position + at;
    }
  } else if (j.contains("mapOrigin")) {
    throw DataError(file, "mapOrigin", "only a scene that names a map places it");
  }
  // Added behind the map's roots, so that root indexes held by the map's references stay valid.
  // The one parser counts all these objects against a single limit.
  for (const json& o : *objs) scene->roots.push_back(p.object(o, "", 0));
  p.check_refs(scene->roots);
  return scene;
}

std::unique_ptr<ObjectDesc> parse_template(std::string_view text, const std::string& file,
                                           const std::string& template_name,
                                           const TemplateLookup& templates,
                                           const std::filesystem::path& data_dir) {
  json j = parse_json_text(text, file);
  if (!j.is_object()) throw DataError(file, "", "a template must be one JSON object");
  // object() refuses a root without a name, so a missing one is filled in. A name that differs, or
  // is no string, is rejected just below.
  if (!j.contains("name")) j["name"] = template_name;
  if (j["name"] != template_name)
    throw DataError(file, "", "the template's root must be named \"" + template_name + "\"");
  Parser p(file, templates, data_dir);
  std::vector<std::unique_ptr<ObjectDesc>> roots;
  roots.push_back(p.object(j, "", 0));
  // Must be set before check_refs, which then resolves this template's references from its root by
  // the template's name. Copies carry both fields along through clone_desc.
  roots[0]->scope_root = true;
  roots[0]->scope_name = template_name;
  p.check_refs(roots);
  return std::move(roots[0]);
}

}  // namespace engine
