#pragma once
// What --list-classes prints: every registered class with its fields, from the registry itself.

#include <nlohmann/json.hpp>

namespace engine {

class Registry;

// {"classes": [{"name", "fields": [{"name", "kind", "list", "default", "sceneData",
// "classWide"}, ...]}, ...]} in the order of registration and declaration. A component field
// also names the registered classes it accepts ("accepts"); "default" reads a fresh instance
// as the dump would (engine/scene/field_json.h).
nlohmann::json class_list(const Registry& registry);

}  // namespace engine
