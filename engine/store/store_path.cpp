#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/store/store.h"

namespace engine {
namespace {

// An environment variable holding an absolute path; relative ones are ignored, as the XDG
// rules ask, so the store never lands in whatever folder the game was started from.
const char* absolute_env(const char* name) {
  const char* value = std::getenv(name);
  return value && value[0] == '/' ? value : nullptr;
}

}  // namespace

std::filesystem::path default_store_path() {
  const std::filesystem::path tail = std::filesystem::path("orbit-hop") / "progress.store";
  if (const char* data_home = absolute_env("XDG_DATA_HOME")) return data_home / tail;
  const char* home = absolute_env("HOME");
  if (!home) {
    const passwd* entry = ::getpwuid(::getuid());
    home = entry && entry->pw_dir && entry->pw_dir[0] == '/' ? entry->pw_dir : nullptr;
  }
  if (home) return std::filesystem::path(home) / ".local" / "share" / tail;
  return tail;  // No home at all: next to the game, the only place left.
}

}  // namespace engine
