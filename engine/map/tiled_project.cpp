/*
 * Turns the registered classes and the world's templates into two texts for Tiled: a JSON project
 * with a class type per registered class, and XML with an object type per template. Both take the
 * same path: a component is made, field_json reads each field from it, floats are rounded, and
 * tiled_type and tiled_value give the property's type and value. The project uses components as
 * make() leaves them, the object types ones with the template's values laid over.
 * write_tiled_project builds the texts and puts both files in one folder.
 */
#include "engine/map/tiled_project.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/base/error.h"
#include "engine/object/registry.h"
#include "engine/scene/field_json.h"
#include "engine/scene/field_values.h"
#include "engine/scene/scene_desc.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

using json = nlohmann::json;

bool is_reference(FieldKind k) {
  return k == FieldKind::Object || k == FieldKind::Component;
}

// The Tiled type a field is given as, the one the map reader reads back into it.
const char* tiled_type(const FieldInfo& f) {
  // Tested before the list case, so a list of references is an "object" too. tiled_value tests in
  // the same order; the two must agree, or a property's value would not fit its type.
  if (is_reference(f.kind)) return "object";
  if (f.list) return "string";
  switch (f.kind) {
    case FieldKind::Int:
      return "int";
    case FieldKind::Float:
      return "float";
    case FieldKind::Bool:
      return "bool";
    case FieldKind::Color:
      return "color";
    default:
      return "string";
  }
}

std::string hex_byte(float v) {
  // 0.5 gives 127.5, which rounds to 128 and prints as "80". The clamp keeps the result to two
  // digits, which with the closing zero fill buf.
  const int b = static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
  char buf[3];
  std::snprintf(buf, sizeof buf, "%02x", b);
  return buf;
}

// A field's value (as field_json reads it) as the value of its Tiled property.
json tiled_value(const FieldInfo& f, const json& v) {
  if (is_reference(f.kind)) return 0;  // no object: the designer picks one in the map
  // A list travels as its JSON text: the numbers 1 and 2 become the string "[1,2]".
  if (f.list) return v.dump();
  switch (f.kind) {
    case FieldKind::Int:
    case FieldKind::Float:
    case FieldKind::Bool:
      return v;
    case FieldKind::Color:
      // Tiled puts alpha first, while the field's value holds red, green, blue, alpha: opaque red,
      // [1,0,0,1], becomes "#ffff0000".
      return "#" + hex_byte(v[3].get<float>()) + hex_byte(v[0].get<float>()) +
             hex_byte(v[1].get<float>()) + hex_byte(v[2].get<float>());
    case FieldKind::String:
    case FieldKind::Sound:
      return v.is_string() ? v : json("");
    case FieldKind::Template:
      return v.is_string() ? v : json("");
    default:
      return v.dump();
  }
}

// Text of a value in the XML attribute Tiled reads a default from.
std::string attribute_text(const json& v) {
  // Taken as it is, since dump() would put quotes around it.
  if (v.is_string()) return v.get<std::string>();
  return v.dump();
}

// Works in one pass over the input, so the ampersand of an entity just written is not escaped
// again. The list text ["a"] becomes [&quot;a&quot;], which can stand inside a quoted attribute.
std::string xml_escape(const std::string& s) {
  std::string out;
  for (char ch : s) {
    switch (ch) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += ch;
    }
  }
  return out;
}

// A fresh component of the class with the template's own values written in (references stay
// empty: a map sets them to its own objects).
std::unique_ptr<Component> with_values(const ComponentDesc& c) {
  std::unique_ptr<Component> made = c.cls->make();
  // Fields the template does not mention keep what make() gave them.
  for (const FieldValue& fv : c.values)
    write_field_value(*fv.field, fv.value, fv.field->access(*made), [](const PathRef&, void*) {});
  return made;
}

// Recurses with a growing path: empty at the root, then "arm/", then "arm/hand/" for a child of
// that child. An object's own properties come before those of its children.
void add_properties(const ObjectDesc& d, const std::string& path, std::string& out) {
  std::vector<const ClassInfo*> seen;
  for (const ComponentDesc& c : d.components) {
    // The reader sets fields on the first component of a class on each object.
    if (std::find(seen.begin(), seen.end(), c.cls) != seen.end()) continue;
    // The list is local to one call, so the same class on a child is written again under the
    // child's path.
    seen.push_back(c.cls);
    std::unique_ptr<Component> values = with_values(c);
    for (const FieldInfo& f : c.cls->fields) {
      if (!f.scene_data || f.class_wide) continue;
      // On a child, only what the template tunes: the rest of a child is rarely a map's business.
      if (!path.empty() && std::none_of(c.values.begin(), c.values.end(),
                                        [&](const FieldValue& fv) { return fv.field == &f; }))
        continue;
      // Read back from the component rather than from c.values, so a root field the template
      // leaves alone still gets its default. Rounding must come before the text is made: a float
      // 0.1 widened to double would print as 0.10000000149011612.
      json v = field_json(f, *values);
      round_floats(v);
      out += "  <property name=\"" + xml_escape(path + c.cls->name + "." + f.name) + "\" type=\"" +
             tiled_type(f) + "\" default=\"" + xml_escape(attribute_text(tiled_value(f, v))) +
             "\"/>\n";
    }
  }
  for (const auto& child : d.children) add_properties(*child, path + child->name + "/", out);
}

std::vector<std::string> template_names(const World& world) {
  std::vector<std::string> names;
  const std::filesystem::path dir = world.data_dir() / "templates";
  std::error_code ec;
  // With ec given, a folder that cannot be opened yields an empty walk instead of an exception;
  // the test after the loop then reports it as a DataError.
  for (const auto& e : std::filesystem::directory_iterator(dir, ec))
    if (e.path().extension() == ".json") names.push_back(e.path().stem().string());
  if (ec) throw DataError(dir.string(), "", "cannot list the templates: " + ec.message());
  // Directory order is unspecified; sorting keeps the written file the same from run to run.
  std::sort(names.begin(), names.end());
  return names;
}

void write_text(const std::filesystem::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
  // Closed before the test because buffered text may reach the disk only here. A failed open or
  // write also leaves the stream false, so one check covers them all.
  out.close();
  if (!out) throw DataError(file.string(), "", "cannot write the file");
}

}  // namespace

std::string tiled_project_text() {
  json types = json::array();
  int id = 0;
  for (const auto& c : registry().classes()) {
    std::unique_ptr<Component> fresh = c->make();
    json members = json::array();
    // Takes every field, including those add_properties passes over.
    for (const FieldInfo& f : c->fields) {
      json v = field_json(f, *fresh);
      round_floats(v);
      members.push_back({{"name", f.name}, {"type", tiled_type(f)}, {"value", tiled_value(f, v)}});
    }
    // Ids count from 1 in registry order, so they follow a class's position there, not its name.
    types.push_back(
        {{"id", ++id}, {"name", c->name}, {"type", "class"}, {"members", std::move(members)}});
  }
  json project = {{"automappingRulesFile", ""},
                  {"commands", json::array()},
                  {"extensionsPath", "extensions"},
                  {"folders", json::array({"."})},
                  {"objectTypesFile", kTiledObjectTypesFile},
                  {"propertyTypes", std::move(types)}};
  return project.dump(4) + "\n";
}

std::string tiled_object_types_text(World& world) {
  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<objecttypes>\n";
  for (const std::string& name : template_names(world)) {
    const Template& t = world.get_template(name);
    out += " <objecttype name=\"" + xml_escape(name) + "\" color=\"#a0a0a4\">\n";
    add_properties(t.root(), "", out);
    out += " </objecttype>\n";
  }
  out += "</objecttypes>\n";
  return out;
}

void write_tiled_project(World& world, const std::filesystem::path& dir) {
  // Built before any file is opened: if a template cannot be read, the exception leaves both
  // existing files untouched.
  const std::string types = tiled_object_types_text(world);
  write_text(dir / kTiledProjectFile, tiled_project_text());
  write_text(dir / kTiledObjectTypesFile, types);
}

}  // namespace engine
