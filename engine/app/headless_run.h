#pragma once
// A headless run: a scene, a fixed number of frames at a fixed rate, a scripted input
// timeline, then an optional dump. The same options always give the same result.

#include <functional>
#include <nlohmann/json_fwd.hpp>

#include "engine/app/run_options.h"

namespace engine {

class World;

// Loads options.scene into the world (systems installed, store set up), runs the frames and
// writes the dump and screenshot asked for. Throws DataError on bad data or unwritable files.
void run_headless(World& world, const RunOptions& options,
                  const std::function<void(nlohmann::json&)>& dump_counters);

}  // namespace engine
