#pragma once
// The display settings file, assets/settings/display.json:
//
//   {"renderer": "auto"}
//
// "renderer" names the SDL render driver a window draws with ("software", "opengl",
// "opengles2", ... as SDL lists them), or "auto": the accelerated driver, else the software
// one (engine/app/render_driver.h). --renderer overrides it.

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

struct DisplaySettings {
  std::string renderer = "auto";
  std::string file;  // where these came from, for messages
};

// Parses the file's text; throws DataError naming the file and the key.
DisplaySettings parse_display_settings(std::string_view json_text, const std::string& file);
// Reads the file; a missing file gives the defaults. Throws DataError.
DisplaySettings load_display_settings(const std::filesystem::path& file);

}  // namespace engine
