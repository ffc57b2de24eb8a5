/*
 * Asks the file system whether a later write could work, without opening the file: an existing one
 * is judged by its own write permission, a new one by its folder.
 */
#include "engine/app/output_file.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "engine/base/error.h"

namespace engine {

void check_output_file(const std::filesystem::path& file, const std::string& what) {
  namespace fs = std::filesystem;
  const auto fail = [&](const std::string& why) {
    throw DataError(file.string(), "", "cannot write " + what + ": " + why);
  };
  std::error_code ec;
  const fs::file_status status = fs::status(file, ec);
  if (fs::is_directory(status)) fail("it is a folder");
  if (fs::exists(status)) {
    if (::access(file.c_str(), W_OK) != 0) fail(std::strerror(errno));
    return;
  }
  // A bare name such as "dump.json" has no parent path, so the current folder is tested.
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  if (!fs::is_directory(folder, ec)) fail("there is no folder " + folder.string());
  if (::access(folder.c_str(), W_OK | X_OK) != 0)
    fail("cannot add files to " + folder.string() + ": " + std::strerror(errno));
}

}  // namespace engine
