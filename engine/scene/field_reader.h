#pragma once
// Turns the JSON of one field into a checked value of the field's declared type. Every fault
// is a DataError naming the file, the object path and the field.

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/base/math.h"
#include "engine/scene/scene_desc.h"
#include "engine/scene/scene_parser.h"

namespace engine {

struct FieldInfo;

class FieldReader {
 public:
  FieldReader(const std::string& file, const TemplateLookup& templates,
              const std::filesystem::path& data_dir)
      : file_(file), templates_(templates), data_dir_(data_dir) {}

  // element: j is one element of a list field. outer: written by the file that placed the
  // template this value ends up in (its references resolve one scope further out).
  Value value(const nlohmann::json& j, const FieldInfo& f, bool element, const std::string& where,
              bool outer) const;
  // [x, y] and/or [x, y, z], as allowed.
  Vec3 vec(const nlohmann::json& j, const std::string& where, bool allow2, bool allow3) const;
  // A layer number 0-31 or a layer name from the settings.
  int layer(const nlohmann::json& j, const std::string& where) const;

 private:
  [[noreturn]] void fail(const std::string& where, const std::string& what) const;

  const std::string& file_;
  const TemplateLookup& templates_;
  const std::filesystem::path& data_dir_;
};

}  // namespace engine
