#include "engine/app/dump.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/base/data_file.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/object/registry.h"
#include "engine/scene/world.h"
#include "engine/store/store.h"

namespace engine {
namespace {

double round6(double v) {
  if (v == 0) return 0;  // also turns -0 into 0
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.6g", v);
  return std::strtod(buf, nullptr);
}

nlohmann::json vec3(Vec3 v) {
  return nlohmann::json::array({v.x, v.y, v.z});
}

// The plain fields (int, float, bool, string) of a component, by name; lists and references
// are left out.
nlohmann::json plain_fields(Component& c) {
  nlohmann::json fields = nlohmann::json::object();
  for (const FieldInfo& f : c.class_info().fields) {
    if (f.list || !f.access) continue;
    void* p = f.access(c);
    switch (f.kind) {
      case FieldKind::Int:
        fields[f.name] = *static_cast<int32_t*>(p);
        break;
      case FieldKind::Float:
        fields[f.name] = *static_cast<float*>(p);
        break;
      case FieldKind::Bool:
        fields[f.name] = *static_cast<bool*>(p);
        break;
      case FieldKind::String:
        fields[f.name] = *static_cast<std::string*>(p);
        break;
      default:
        break;
    }
  }
  return fields;
}

nlohmann::json object_entry(Object& o) {
  nlohmann::json e;
  e["name"] = o.name();
  e["tag"] = o.tag();
  e["layer"] = o.layer();
  e["active"] = o.active();
  e["position"] = vec3(o.position());
  e["scale"] = vec3(o.local_scale());
  e["rotation"] = o.angle();
  e["parent"] = o.parent() ? nlohmann::json(o.parent()->name()) : nlohmann::json(nullptr);
  nlohmann::json scripts = nlohmann::json::array();
  for (const auto& c : o.components())
    scripts.push_back({{"class", std::string(c->class_name())}, {"fields", plain_fields(*c)}});
  e["scripts"] = std::move(scripts);
  return e;
}

}  // namespace

void round_floats(nlohmann::json& j) {
  if (j.is_number_float()) {
    double v = j.get<double>();
    j = std::isfinite(v) ? nlohmann::json(round6(v)) : nlohmann::json(nullptr);
  } else if (j.is_structured()) {
    for (auto& child : j) round_floats(child);
  }
}

nlohmann::json make_dump(World& world, const std::function<void(nlohmann::json&)>& counters) {
  nlohmann::json d = nlohmann::json::object();
  // Systems first, so the parts every dump has cannot be overwritten by one.
  for (const auto& s : world.systems()) s->dump(world, d);
  d["frame"] = world.clock().frame();
  d["scene"] = world.scene().name;
  nlohmann::json c = nlohmann::json::object();
  if (counters) counters(c);
  d["counters"] = std::move(c);
  nlohmann::json store = nlohmann::json::object();
  for (const auto& [key, value] : progress_store().values()) store[key] = value;
  d["store"] = std::move(store);
  d["log"] = log_lines();
  nlohmann::json objects = nlohmann::json::array();
  for (Object* o : world.objects())
    if (o) objects.push_back(object_entry(*o));
  d["objects"] = std::move(objects);
  round_floats(d);
  return d;
}

void write_dump(const std::filesystem::path& file, const nlohmann::json& dump) {
  // Names and log lines come from data: replace bad UTF-8 rather than fail at the end of a run.
  std::string text = dump.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
  if (std::string why = write_whole_file(file, text); !why.empty())
    throw DataError(file.string(), "", "cannot write the dump: " + why);
}

}  // namespace engine
