/*
 * Turns the display settings JSON into a DisplaySettings. The loader reads the file and hands its
 * text to the parser, which refuses what it does not know with a DataError.
 */
#include "engine/app/display_settings.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/base/data_file.h"
#include "engine/base/error.h"
#include "engine/base/json_text.h"

namespace engine {

DisplaySettings parse_display_settings(std::string_view text, const std::string& file) {
  nlohmann::json j = parse_json_text(text, file);
  if (!j.is_object()) throw DataError(file, "", "expected a JSON object");
  DisplaySettings s;
  s.file = file;
  for (auto& [key, value] : j.items()) {
    if (key != "renderer") throw DataError(file, key, "unknown key (expected renderer)");
    if (!value.is_string() || value.get<std::string>().empty())
      throw DataError(file, key, "expected \"auto\" or the name of an SDL render driver");
    s.renderer = value.get<std::string>();
  }
  return s;
}

DisplaySettings load_display_settings(const std::filesystem::path& file) {
  std::optional<std::string> text = read_data_file_if_present(file, "the display settings");
  // A missing file is no error: renderer keeps its default, and file is still filled in so a later
  // message can name it.
  if (!text) {
    DisplaySettings s;
    s.file = file.string();
    return s;
  }
  return parse_display_settings(*text, file.string());
}

}  // namespace engine
