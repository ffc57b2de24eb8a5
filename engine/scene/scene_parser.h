#pragma once
// Reads scene and template JSON into checked descriptions. Every error is a DataError naming the
// file, the object path and the field.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/scene_desc.h"

namespace engine {

class Template;

// Finds (loading on first use) the template of a name; throws DataError when it is missing.
// placing: its content is needed now (a placement), not only a reference to it.
using TemplateLookup = std::function<const Template&(std::string_view name, bool placing)>;

// Parses a scene file's text. file names it in messages.
// data_dir is handed to the classes' own field checks (art and sounds they name must exist).
std::unique_ptr<SceneDesc> parse_scene(std::string_view text, const std::string& file,
                                       const TemplateLookup& templates,
                                       const std::filesystem::path& data_dir = {});
// Parses a template file's text into its root object (named after the template).
std::unique_ptr<ObjectDesc> parse_template(std::string_view text, const std::string& file,
                                           const std::string& template_name,
                                           const TemplateLookup& templates,
                                           const std::filesystem::path& data_dir = {});

// Deepest nesting of objects in a scene (children of children ..., through placed templates).
constexpr int kMaxObjectDepth = 64;
// Most objects one scene or template may build, counting those of the templates it places:
// templates that each place a few copies of the one below multiply quickly.
constexpr size_t kMaxSceneObjects = 65536;

}  // namespace engine
