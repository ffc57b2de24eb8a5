/*
 * Reads the list of scene names from scene_list.json and turns names into build indexes and
 * indexes into file paths. load checks the whole file before it returns a list, and a name's
 * position in "scenes" is its build index. The lookups afterwards only read that list.
 */
#include "engine/scene/scene_list.h"

#include <nlohmann/json.hpp>

#include "engine/base/data_file.h"
#include "engine/base/error.h"
#include "engine/base/json_text.h"

namespace engine {

SceneList SceneList::load(const std::filesystem::path& data_dir) {
  SceneList list;
  list.dir_ = data_dir / "scenes";
  std::filesystem::path file = list.dir_ / "scene_list.json";
  nlohmann::json j = parse_json_text(read_data_file(file, "the scene list"), file.string());
  if (!j.is_object() || !j.contains("scenes") || !j["scenes"].is_array())
    throw DataError(file.string(), "", "expected {\"scenes\": [names...]}");
  for (size_t i = 0; i < j["scenes"].size(); ++i) {
    const auto& n = j["scenes"][i];
    std::string where = "scenes[" + std::to_string(i) + "]";
    if (!n.is_string()) throw DataError(file.string(), where, "expected a scene name");
    std::string name = n.get<std::string>();
    // Names become file names, so keep them to plain characters.
    if (name.empty() || name.find_first_of("/\\") != std::string::npos || name[0] == '.')
      throw DataError(file.string(), where, "bad scene name \"" + name + "\"");
    // Searches the names gathered so far, so a repeat is caught at its second entry and each name
    // keeps one index.
    if (list.index_of(name)) throw DataError(file.string(), where, "scene listed twice: " + name);
    list.names_.push_back(name);
  }
  if (j.contains("whenMissing")) {
    const auto& w = j["whenMissing"];
    // Read after the names, because the fallback may be any of them, even the last.
    if (!w.is_string() || !list.index_of(w.get<std::string>()))
      throw DataError(file.string(), "whenMissing", "expected the name of a listed scene");
    list.when_missing_ = w.get<std::string>();
  }
  return list;
}

std::optional<int> SceneList::index_of(std::string_view name) const {
  for (size_t i = 0; i < names_.size(); ++i)
    if (names_[i] == name) return static_cast<int>(i);
  return std::nullopt;
}

std::optional<std::string> SceneList::name_at(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= names_.size()) return std::nullopt;
  return names_[static_cast<size_t>(index)];
}

// The index must come from this list: at() throws std::out_of_range for a negative or too large
// one, where name_at returns nothing.
std::filesystem::path SceneList::file_of(int index) const {
  return dir_ / (names_.at(static_cast<size_t>(index)) + ".json");
}

}  // namespace engine
