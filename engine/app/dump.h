#pragma once
// The state of a world as JSON, as a headless run writes it with --dump: frame, scene,
// scenesEntered (each scene entered so far and the frame it came in), counters, store, log, each
// system's part (sounds, ...) and every object with its components: class, whether enabled, and
// every declared field (engine/scene/field_json.h). Numbers are rounded so two runs that agree
// write the same bytes.

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/scene/field_json.h"  // round_floats

namespace engine {

class World;

// Builds the dump of the world's active scene; counters fills the "counters" part (may be
// empty).
nlohmann::json make_dump(World& world, const std::function<void(nlohmann::json&)>& counters);

// Writes the dump as indented JSON. Throws DataError when the file cannot be written.
void write_dump(const std::filesystem::path& file, const nlohmann::json& dump);

}  // namespace engine
