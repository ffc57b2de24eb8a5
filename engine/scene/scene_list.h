#pragma once
// The scene list (build order), read from assets/scenes/scene_list.json:
//   { "scenes": ["Menu", "main", ...] }
// Scene names are looked up here and never used as paths.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SceneList {
 public:
  // Throws DataError on a missing or malformed list.
  static SceneList load(const std::filesystem::path& data_dir);
  // Build index of the scene, or nothing when it is not in the list.
  std::optional<int> index_of(std::string_view name) const;
  // Name at a build index, or nothing when out of range.
  std::optional<std::string> name_at(int index) const;
  // The scene's file: <data_dir>/scenes/<name>.json, for listed names only.
  std::filesystem::path file_of(int index) const;
  const std::vector<std::string>& names() const { return names_; }

 private:
  std::filesystem::path dir_;
  std::vector<std::string> names_;
};

}  // namespace engine
