#pragma once
// The state of a world as JSON, as a headless run writes it with --dump: frame, scene,
// counters, store, log, each system's part (sounds, ...) and every object with its scripts'
// plain fields. Numbers are rounded so two runs that agree write the same bytes.

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>

namespace engine {

class World;

// Builds the dump of the world's active scene; counters fills the "counters" part (may be
// empty).
nlohmann::json make_dump(World& world, const std::function<void(nlohmann::json&)>& counters);

// Rounds every floating-point number in the tree to 6 significant digits (-0 becomes 0).
void round_floats(nlohmann::json& j);

// Writes the dump as indented JSON. Throws DataError when the file cannot be written.
void write_dump(const std::filesystem::path& file, const nlohmann::json& dump);

}  // namespace engine
