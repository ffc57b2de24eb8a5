/*
 * Gathers the state of a world into one JSON object and writes it to a file. make_dump takes the
 * systems' parts first, then adds the run's own parts and the objects; write_dump turns the
 * finished object into text.
 */
#include "engine/app/dump.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/base/data_file.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/object/registry.h"
#include "engine/scene/field_json.h"
#include "engine/scene/world.h"
#include "engine/store/store.h"

namespace engine {
namespace {

nlohmann::json vec3(Vec3 v) {
  return nlohmann::json::array({v.x, v.y, v.z});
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
  // An object without a parent gets null here, so the key is present either way.
  e["parent"] = o.parent() ? nlohmann::json(o.parent()->name()) : nlohmann::json(nullptr);
  nlohmann::json scripts = nlohmann::json::array();
  for (const auto& c : o.components())
    scripts.push_back({{"class", std::string(c->class_name())},
                       {"enabled", c->enabled()},
                       {"fields", fields_json(*c)}});
  e["scripts"] = std::move(scripts);
  return e;
}

}  // namespace

nlohmann::json make_dump(World& world, const std::function<void(nlohmann::json&)>& counters) {
  nlohmann::json d = nlohmann::json::object();
  // Systems first, so the parts every dump has cannot be overwritten by one.
  for (const auto& s : world.systems()) s->dump(world, d);
  d["frame"] = world.clock().frame();
  d["scene"] = world.scene().name;
  nlohmann::json entered = nlohmann::json::array();
  for (const SceneEntry& e : world.scenes_entered())
    entered.push_back({{"scene", e.name}, {"frame", e.frame}});
  d["scenesEntered"] = std::move(entered);
  nlohmann::json c = nlohmann::json::object();
  // Calling an empty std::function would throw; without one the part is written as an empty
  // object.
  if (counters) counters(c);
  d["counters"] = std::move(c);
  // Made an object by hand, since a default json value is null and an empty store would be written
  // as that.
  nlohmann::json store = nlohmann::json::object();
  for (const auto& [key, value] : progress_store().values()) store[key] = value;
  d["store"] = std::move(store);
  d["log"] = log_lines();
  nlohmann::json objects = nlohmann::json::array();
  // Null entries in the world's list are skipped, so the array can be shorter than the list.
  for (Object* o : world.objects())
    if (o) objects.push_back(object_entry(*o));
  d["objects"] = std::move(objects);
  // Comes last so that it also covers the numbers put in by the systems and the counters.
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
