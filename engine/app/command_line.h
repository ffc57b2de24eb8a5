#pragma once
// The orbit-hop command line: flags to RunOptions, checked before anything is loaded.

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/run_options.h"

namespace engine {

// A bad command line: unknown flag, missing or malformed value, flags that do not fit together.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct CommandLine {
  enum class Action { Run, Help, Version, ListClasses, WriteTiledProject };
  Action action = Action::Run;
  std::filesystem::path tiled_dir;  // --write-tiled-project DIR
  // options.data_dir holds --datadir as given (empty: not given); find_data_dir resolves it.
  RunOptions options;
};

// Parses the arguments after the program name. Throws UsageError.
CommandLine parse_command_line(const std::vector<std::string>& args);

// The --help text.
const char* usage_text();

}  // namespace engine
