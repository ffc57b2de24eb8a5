#include "engine/app/data_dir.h"

#include <string>
#include <system_error>

#include "engine/base/data_file.h"
#include "engine/base/error.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

bool holds_data(const fs::path& dir) {
  return probe_regular_file(dir / "scenes" / "scene_list.json").status == FileRead::Status::kOk;
}

// A folder chosen on purpose whose scene list is there but is no regular file: say what it is,
// rather than that there is no data.
void check_scene_list(const fs::path& dir) {
  for (const fs::path& d : {dir, dir / "assets"}) {
    const fs::path list = d / "scenes" / "scene_list.json";
    if (FileRead probe = probe_regular_file(list); probe.status == FileRead::Status::kFailed)
      throw DataError(list.string(), "", "cannot read the scene list: " + probe.error);
  }
}

// The folder itself, or its assets/ subfolder, whichever holds the data.
fs::path data_in(const fs::path& dir) {
  if (holds_data(dir)) return dir;
  if (holds_data(dir / "assets")) return dir / "assets";
  return {};
}

}  // namespace

fs::path find_data_dir(const fs::path& flag, const fs::path& env, const fs::path& exe) {
  // An explicit choice that does not hold the data is an error, not a reason to look elsewhere.
  if (!flag.empty()) {
    fs::path d = data_in(flag);
    if (d.empty()) check_scene_list(flag);
    if (d.empty())
      throw DataError("--datadir " + flag.string(), "",
                      "no game data here (no scenes/scene_list.json)");
    return d;
  }
  if (!env.empty()) {
    fs::path d = data_in(env);
    if (d.empty()) check_scene_list(env);
    if (d.empty())
      throw DataError("ORBIT_HOP_DATA_DIR=" + env.string(), "",
                      "no game data here (no scenes/scene_list.json)");
    return d;
  }
  // An installed game uses its installed data even where the source tree it came from remains.
  fs::path installed = (exe.parent_path() / ORBIT_DATA_DIR_FROM_BIN).lexically_normal();
  if (!exe.empty() && holds_data(installed)) return installed;
#ifdef ORBIT_SOURCE_DATA_DIR
  if (holds_data(ORBIT_SOURCE_DATA_DIR)) return ORBIT_SOURCE_DATA_DIR;
#endif
  throw DataError(installed.string(), "",
                  "cannot find the game's data (scenes/scene_list.json); use --datadir DIR");
}

fs::path executable_path(const char* argv0) {
  std::error_code ec;
  fs::path p = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) return p;
  if (!argv0 || !*argv0) return {};
  p = fs::absolute(argv0, ec);
  return ec ? fs::path() : p;
}

}  // namespace engine
