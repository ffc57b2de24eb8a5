#pragma once
// A scene file may name a map, a level drawn in an editor ("map": "main"). The room that reads
// maps sits above this one and installs its reader on the world; the scene loader hands it the
// request and takes the objects it makes as the scene's first roots, so the file's own objects
// can refer to the map's by name.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene_desc.h"
#include "engine/scene/template_lookup.h"

namespace engine {

struct MapRequest {
  std::string map;                        // the name the scene file gives
  const std::string& scene_file;          // for messages
  const TemplateLookup& templates;        // the classes of map objects name templates
  const std::filesystem::path& data_dir;  // the assets folder (maps/, tiles/, sprites/, ...)
};

// Appends the map's objects to roots (checked like a scene file's: a fault throws DataError
// naming the map file).
using MapReader = std::function<void(const MapRequest&, std::vector<std::unique_ptr<ObjectDesc>>&)>;

}  // namespace engine
