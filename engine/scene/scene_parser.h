#pragma once
// Reads scene and template JSON into checked descriptions. Every error is a DataError naming the
// file, the object path and the field.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/map_reader.h"
#include "engine/scene/scene_desc.h"
#include "engine/scene/template_lookup.h"

namespace engine {

// Parses a scene file's text. file names it in messages.
// data_dir is handed to the classes' own field checks (art and sounds they name must exist).
// maps reads the map the scene may name; without one, a scene naming a map is an error.
std::unique_ptr<SceneDesc> parse_scene(std::string_view text, const std::string& file,
                                       const TemplateLookup& templates,
                                       const std::filesystem::path& data_dir = {},
                                       const MapReader* maps = nullptr);
// Parses a template file's text into its root object (named after the template).
std::unique_ptr<ObjectDesc> parse_template(std::string_view text, const std::string& file,
                                           const std::string& template_name,
                                           const TemplateLookup& templates,
                                           const std::filesystem::path& data_dir = {});

// Runs a component's own check of its values (the class's check_fields) on a throwaway
// instance; the first complaint throws DataError(file, where + "." + field, ...).
void check_component(const ComponentDesc& c, const std::string& file, const std::string& where,
                     const std::filesystem::path& data_dir);

// Deepest nesting of objects in a scene (children of children ..., through placed templates).
constexpr int kMaxObjectDepth = 64;
// Most objects one scene or template may build, counting those of the templates it places:
// templates that each place a few copies of the one below multiply quickly.
constexpr size_t kMaxSceneObjects = 65536;

}  // namespace engine
