#pragma once
// Files a run writes (the dump, a screenshot, a recorded timeline) are checked before it
// begins, so that a mistyped path costs no run.

#include <filesystem>
#include <string>

namespace engine {

// Throws DataError naming the file and what it is for ("the dump") when it could not be
// written: its folder is missing or takes no new files, or the name is a folder or a file that
// cannot be written. Creates nothing.
void check_output_file(const std::filesystem::path& file, const std::string& what);

}  // namespace engine
