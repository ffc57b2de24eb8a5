#pragma once
// Where the game's assets folder is: the --datadir flag, then $ORBIT_HOP_DATA_DIR, then the
// install's share folder beside the program, then the source tree the program was built from.

#include <filesystem>

namespace engine {

// The assets folder to use. flag and env may be empty (not given); a given one must hold the
// game's data (scenes/scene_list.json), either itself or in an assets/ folder inside it.
// exe is the program's own path (for the installed layout). Throws DataError when nothing fits.
std::filesystem::path find_data_dir(const std::filesystem::path& flag,
                                    const std::filesystem::path& env,
                                    const std::filesystem::path& exe);

// The running program's path (from /proc, else argv0 made absolute).
std::filesystem::path executable_path(const char* argv0);

}  // namespace engine
