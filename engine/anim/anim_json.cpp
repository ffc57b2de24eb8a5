/*
 * Gives the animation readers typed access to JSON, testing each value's type before converting it
 * so that a mismatch becomes a DataError with a path. A default applies only when the key is
 * absent; a null or a wrong type is an error.
 */
#include "engine/anim/anim_json.h"

#include <cmath>

#include "engine/base/error.h"
#include "engine/base/json_text.h"

namespace engine::anim_json {

Json parse(std::string_view text, const std::string& file) {
  return parse_json_text(text, file);
}

void expect_keys(const Json& obj, std::initializer_list<std::string_view> allowed,
                 const std::string& file, const std::string& where) {
  // Call this before the optional member readers: find on a value that is not an object gives
  // end(), so they would quietly return their defaults.
  if (!obj.is_object()) throw DataError(file, where, "expected an object {...}");
  for (const auto& [key, value] : obj.items()) {
    bool known = false;
    for (std::string_view a : allowed) known = known || key == a;
    if (!known) {
      std::string list;
      for (std::string_view a : allowed) list += (list.empty() ? "" : ", ") + std::string(a);
      throw DataError(file, at(where, key), "unknown key (expected one of: " + list + ")");
    }
  }
}

std::string string_member(const Json& obj, const char* key, const std::string& file,
                          const std::string& where) {
  auto it = obj.find(key);
  if (it == obj.end()) throw DataError(file, at(where, key), "missing (expected a string)");
  if (!it->is_string()) throw DataError(file, at(where, key), "expected a string");
  return it->get<std::string>();
}

float number(const Json& j, const std::string& file, const std::string& where) {
  if (!j.is_number()) throw DataError(file, where, "expected a number");
  double d = j.get<double>();
  // The limit lies just below the largest float, about 3.4e38, so the cast below cannot overflow;
  // 1e39 is refused.
  if (!std::isfinite(d) || std::fabs(d) > 3.0e38)
    throw DataError(file, where, "number out of range");
  return float(d);
}

float number_member(const Json& obj, const char* key, float def, const std::string& file,
                    const std::string& where) {
  auto it = obj.find(key);
  return it == obj.end() ? def : number(*it, file, at(where, key));
}

bool bool_member(const Json& obj, const char* key, bool def, const std::string& file,
                 const std::string& where) {
  auto it = obj.find(key);
  if (it == obj.end()) return def;
  if (!it->is_boolean()) throw DataError(file, at(where, key), "expected true or false");
  return it->get<bool>();
}

// An empty where is the top level and adds no dot: "states[2]" and "clip" give "states[2].clip",
// while "" and "states" give "states".
std::string at(const std::string& where, std::string_view key) {
  return where.empty() ? std::string(key) : where + "." + std::string(key);
}

std::string at(const std::string& where, size_t index) {
  return where + "[" + std::to_string(index) + "]";
}

}  // namespace engine::anim_json
