#pragma once
// The scene list (build order), read from assets/scenes/scene_list.json:
//   { "scenes": ["Menu", "main", ...], "whenMissing": "Level-Select" }
// Scene names are looked up here and never used as paths. "whenMissing" (optional, a listed
// scene) is where the game goes when a scene it asks for cannot be had, so that a name missing
// from the list or a scene file that fails to load never leaves the player stuck.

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
  // The listed scene to go to instead of one that cannot be had; empty: stay where it was asked.
  const std::string& when_missing() const { return when_missing_; }

 private:
  std::filesystem::path dir_;
  std::vector<std::string> names_;
  std::string when_missing_;
};

}  // namespace engine
