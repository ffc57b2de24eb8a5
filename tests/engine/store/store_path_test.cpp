/*
 * Checks default_store_path() with XDG_DATA_HOME and HOME replaced for one case at a time and
 * restored afterwards.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "engine/store/store.h"

namespace engine {
namespace {

// Sets or clears an environment variable for one scope.
class EnvOverride {
 public:
  EnvOverride(const char* name, const char* value) : name_(name) {
    // Copied before the change, because setenv() and unsetenv() may invalidate the pointer from
    // getenv().
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~EnvOverride() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }

 private:
  // Not copied, so the name must outlive the object; the callers pass literals.
  const char* name_;
  // Empty when the variable was not set, which differs from being set to an empty string.
  std::optional<std::string> old_;
};

TEST(StorePath, FollowsXdgDataHomeElseHome) {
  struct Case {
    const char* xdg;
    const char* home;
    const char* expected;
  };
  // An empty or relative XDG_DATA_HOME counts as unset.
  const Case cases[] = {
      {"/data", "/home/ann", "/data/orbit-hop/progress.store"},
      {nullptr, "/home/ann", "/home/ann/.local/share/orbit-hop/progress.store"},
      {"", "/home/ann", "/home/ann/.local/share/orbit-hop/progress.store"},
      {"relative/dir", "/home/ann", "/home/ann/.local/share/orbit-hop/progress.store"},
  };
  for (const Case& c : cases) {
    EnvOverride xdg("XDG_DATA_HOME", c.xdg);
    EnvOverride home("HOME", c.home);
    EXPECT_EQ(default_store_path(), std::filesystem::path(c.expected))
        << "XDG_DATA_HOME=" << (c.xdg ? c.xdg : "(unset)");
  }
}

}  // namespace
}  // namespace engine
