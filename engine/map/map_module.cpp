/*
 * Gives a world the function that loads the maps its scenes name. read_map checks the name, probes
 * the file so that a missing or unreadable map is reported against the scene file, then parses it
 * and appends the built objects to the caller's roots.
 */
#include "engine/map/map_module.h"

#include "engine/base/data_file.h"
#include "engine/base/error.h"
#include "engine/map/map_objects.h"
#include "engine/map/tiled_map.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// A map name is a path below maps/ without its extension: letters, digits, '_', '-', '/'.
bool good_map_name(const std::string& n) {
  // Refuses names with an empty path part, such as "/a", "a/" or "a//b".
  if (n.empty() || n.front() == '/' || n.back() == '/' || n.find("//") != std::string::npos)
    return false;
  // The dot is not among the accepted characters, so neither ".." nor an extension can be part of
  // a name.
  for (char c : n)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
          c == '-' || c == '/'))
      return false;
  return true;
}

void read_map(const MapRequest& request, std::vector<std::unique_ptr<ObjectDesc>>& roots) {
  if (!good_map_name(request.map))
    throw DataError(request.scene_file, "map", "bad map name \"" + request.map + "\"");
  std::filesystem::path file = request.data_dir / "maps" / (request.map + ".tmj");
  if (FileRead probe = probe_regular_file(file); probe.status == FileRead::Status::kMissing)
    throw DataError(request.scene_file, "map",
                    "no map \"" + request.map + "\" (" + file.string() + ")");
  else if (probe.status == FileRead::Status::kFailed)
    throw DataError(
        request.scene_file, "map",
        "cannot read the map \"" + request.map + "\" (" + file.string() + "): " + probe.error);
  // The parsed map is a temporary that lasts until the build returns, so what is built must not
  // keep pointers into it.
  build_map_objects(read_tiled_map(file, request.data_dir), request, roots);
}

}  // namespace

void install_maps(World& world) {
  world.set_map_reader(read_map);
}

}  // namespace engine
