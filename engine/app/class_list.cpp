/*
 * Builds the JSON description of the registered classes by making one instance of each and reading
 * its fields. The instances also serve as samples to find out which classes a component field
 * accepts.
 */
#include "engine/app/class_list.h"

#include <memory>
#include <vector>

#include "engine/object/registry.h"
#include "engine/scene/field_json.h"

namespace engine {

nlohmann::json class_list(const Registry& registry) {
  // One fresh instance of each class: the defaults, and what a component field accepts.
  std::vector<std::unique_ptr<Component>> fresh;
  // Filled in registry order, so one index names both a class and its instance in the loops below.
  for (const auto& c : registry.classes()) fresh.push_back(c->make());

  nlohmann::json classes = nlohmann::json::array();
  for (size_t i = 0; i < registry.classes().size(); ++i) {
    const ClassInfo& c = *registry.classes()[i];
    nlohmann::json fields = nlohmann::json::array();
    for (const FieldInfo& f : c.fields) {
      nlohmann::json e = {{"name", f.name},
                          {"kind", field_kind_key(f.kind)},
                          {"list", f.list},
                          {"default", field_json(f, *fresh[i])},
                          {"sceneData", f.scene_data},
                          {"classWide", f.class_wide}};
      if (f.kind == FieldKind::Component) {
        nlohmann::json accepts = nlohmann::json::array();
        // Asks the field about every class's instance, its own class included.
        for (size_t k = 0; k < fresh.size(); ++k)
          if (f.accepts(fresh[k].get())) accepts.push_back(registry.classes()[k]->name);
        e["accepts"] = std::move(accepts);
      }
      fields.push_back(std::move(e));
    }
    classes.push_back({{"name", c.name}, {"fields", std::move(fields)}});
  }
  nlohmann::json out = {{"classes", std::move(classes)}};
  // Runs once over the finished document, so it reaches the default values at any depth.
  round_floats(out);
  return out;
}

}  // namespace engine
