/*
 * Reads a component's fields into JSON through their declarations. fields_json() walks the class's
 * fields, field_json() takes a list apart, and scalar_json() converts one value by casting its
 * untyped pointer to the type its kind names, so a declared kind must match the real member.
 * Rounding is a separate pass over the finished tree.
 */
#include "engine/scene/field_json.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/object/object.h"
#include "engine/object/registry.h"
#include "engine/scene/template.h"

namespace engine {
namespace {

using json = nlohmann::json;

// Goes through text to round in decimal: 0.30000001192 prints as "0.3" and is read back as 0.3,
// and 1234567 becomes 1234570.
double round6(double v) {
  if (v == 0) return 0;  // also turns -0 into 0
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.6g", v);
  return std::strtod(buf, nullptr);
}

// Built from the object upwards, each parent put in front: Hand under Arm under Body gives
// "Body/Arm/Hand".
json path_of(const Object* o) {
  if (!o) return nullptr;
  std::string path = o->name();
  for (const Object* p = o->parent(); p; p = p->parent()) path = p->name() + "/" + path;
  return path;
}

json scalar_json(const FieldInfo& f, void* p) {
  switch (f.kind) {
    case FieldKind::Int:
      return *static_cast<int32_t*>(p);
    case FieldKind::Float:
      // Widened to double here, so 0.3f shows its float error until round_floats() is run.
      return *static_cast<float*>(p);
    case FieldKind::Bool:
      return *static_cast<bool*>(p);
    case FieldKind::String:
      return *static_cast<std::string*>(p);
    case FieldKind::Vec2: {
      const Vec2 v = *static_cast<Vec2*>(p);
      return json::array({v.x, v.y});
    }
    case FieldKind::Vec3: {
      const Vec3 v = *static_cast<Vec3*>(p);
      return json::array({v.x, v.y, v.z});
    }
    case FieldKind::Color: {
      const Color c = *static_cast<Color*>(p);
      return json::array({c.r, c.g, c.b, c.a});
    }
    case FieldKind::LayerMask:
      return static_cast<LayerMask*>(p)->bits;
    case FieldKind::Object:
      return path_of(static_cast<ObjectRef*>(p)->get());
    case FieldKind::Component: {
      const Component* c = static_cast<ComponentRef*>(p)->get();
      return c ? path_of(&c->object()) : json(nullptr);
    }
    case FieldKind::Template: {
      const Template* t = static_cast<TemplateRef*>(p)->tpl;
      return t ? json(t->name()) : json(nullptr);
    }
    case FieldKind::Sound:
      return static_cast<SoundClip*>(p)->name;
  }
  return nullptr;
}

}  // namespace

void round_floats(nlohmann::json& j) {
  if (j.is_number_float()) {
    double v = j.get<double>();
    // JSON has no NaN or infinity, so these become null.
    j = std::isfinite(v) ? nlohmann::json(round6(v)) : nlohmann::json(nullptr);
  } else if (j.is_structured()) {
    for (auto& child : j) round_floats(child);
  }
}

json field_json(const FieldInfo& f, Component& c) {
  void* p = f.access(c);
  if (!f.list) return scalar_json(f, p);
  json list = json::array();
  const size_t n = f.size(p);
  for (size_t i = 0; i < n; ++i)
    list.push_back(f.get_flag ? json(f.get_flag(p, i)) : scalar_json(f, f.element(p, i)));
  return list;
}

json fields_json(Component& c) {
  json fields = json::object();
  // A field without an access function is left out.
  for (const FieldInfo& f : c.class_info().fields)
    if (f.access) fields[f.name] = field_json(f, c);
  return fields;
}

}  // namespace engine
