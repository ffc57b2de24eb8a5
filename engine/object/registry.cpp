/*
 * Stores the component classes and finds them by name or C++ type, and gives the texts for field
 * kinds. Registry::add gets a blank entry from add_info and fills it in through the returned
 * reference. Each entry has its own heap allocation, so pointers to it stay valid while classes_
 * grows.
 */
#include "engine/object/registry.h"

#include <stdexcept>

namespace engine {

const char* field_kind_name(FieldKind kind) {
  switch (kind) {
    case FieldKind::Int:
      return "a 32-bit integer";
    case FieldKind::Float:
      return "a number";
    case FieldKind::Bool:
      return "true or false";
    case FieldKind::String:
      return "a string";
    case FieldKind::Vec2:
      return "a 2-vector [x, y]";
    case FieldKind::Vec3:
      return "a 3-vector [x, y, z]";
    case FieldKind::Color:
      return "a colour [r, g, b] or [r, g, b, a]";
    case FieldKind::LayerMask:
      return "a layer mask (bits, or a list of layers)";
    case FieldKind::Object:
      return "an object path";
    case FieldKind::Component:
      return "a component path";
    case FieldKind::Template:
      return "a template name";
    case FieldKind::Sound:
      return "a sound clip name";
  }
  // Reached only by a value outside the enumerators.
  return "?";
}

const char* field_kind_key(FieldKind kind) {
  switch (kind) {
    case FieldKind::Int:
      return "int";
    case FieldKind::Float:
      return "float";
    case FieldKind::Bool:
      return "bool";
    case FieldKind::String:
      return "string";
    case FieldKind::Vec2:
      return "vec2";
    case FieldKind::Vec3:
      return "vec3";
    case FieldKind::Color:
      return "color";
    case FieldKind::LayerMask:
      return "layerMask";
    case FieldKind::Object:
      return "object";
    case FieldKind::Component:
      return "component";
    case FieldKind::Template:
      return "template";
    case FieldKind::Sound:
      return "sound";
  }
  return "?";
}

// The pointer leads into the fields vector, so declaring another field may invalidate it.
const FieldInfo* ClassInfo::field(std::string_view n) const {
  for (const FieldInfo& f : fields)
    if (f.name == n) return &f;
  return nullptr;
}

ClassInfo& Registry::add_info(std::string name, std::type_index type) {
  // Checked before anything is stored, so a refused duplicate leaves the registry unchanged. Only
  // names must be unique; several may share one type.
  if (find(name)) throw std::logic_error("class registered twice: " + name);
  auto info = std::make_unique<ClassInfo>();
  info->name = std::move(name);
  info->type = type;
  classes_.push_back(std::move(info));
  // Reads the name back from the entry, as the parameter was moved from above.
  by_name_[classes_.back()->name] = classes_.back().get();
  return *classes_.back();
}

const ClassInfo* Registry::find(std::string_view name) const {
  // Hash and std::equal_to<> are transparent, so the view is looked up without building a
  // std::string.
  auto it = by_name_.find(name);
  return it == by_name_.end() ? nullptr : it->second;
}

const ClassInfo* Registry::find(std::type_index type) const {
  const ClassInfo* found = nullptr;
  for (const auto& c : classes_) {
    if (c->type != type) continue;
    // The scan goes on after a match to detect this: if EnemyRat and Hog are both Walker, asking
    // for Walker gives nullptr.
    if (found) return nullptr;  // a family: ask by name
    found = c.get();
  }
  return found;
}

Registry& registry() {
  // Built on the first call, so registration does not depend on the order in which source files
  // initialise their statics.
  static Registry r;
  return r;
}

}  // namespace engine
