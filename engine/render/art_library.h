#pragma once
// The art a world draws, by name, loaded from assets/sprites/ at first use and kept for the
// world's lifetime (pointers stay valid). Missing art is drawn as a magenta placeholder.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "engine/render/sprite_art.h"

namespace engine {

class FieldCheck;

// Reads the art called name from sprites_dir (NAME.txt is tried before NAME.png), without a
// world: the loader checks the art a scene names with it. Throws DataError for a bad name, a
// missing file or an unreadable one.
Art load_art(const std::filesystem::path& sprites_dir, std::string_view name);
// Notes field when the art called name cannot be read from the data folder's sprites/.
void check_art(FieldCheck& check, std::string_view field, std::string_view name);

class ArtLibrary {
 public:
  // sprites_dir: the folder holding NAME.txt / NAME.png files.
  explicit ArtLibrary(std::filesystem::path sprites_dir);

  // The art called name (NAME.txt is tried before NAME.png). A name with no file gives the
  // placeholder and logs once. Throws DataError for an unreadable file or a bad name; `where`
  // (the object and field asking) goes into the message.
  const Art& get(std::string_view name, const std::string& where = "");
  // Like get, but an unreadable file is logged once and drawn as the placeholder (run-time
  // changes, drawing): never throws.
  const Art& get_or_placeholder(std::string_view name, const std::string& where = "");

  const Art& placeholder() const { return placeholder_; }
  bool is_placeholder(const Art& art) const { return &art == &placeholder_; }

 private:
  struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::filesystem::path dir_;
  Art placeholder_;
  // nullptr: known to be missing or broken (already logged).
  std::unordered_map<std::string, std::shared_ptr<const Art>, StringHash, std::equal_to<>> loaded_;
};

}  // namespace engine
