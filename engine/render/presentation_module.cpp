#include "engine/render/presentation_module.h"

#include <cstdio>

namespace engine {

void register_presentation_classes(Registry&) {}
void install_presentation(World&, const WorldSetup&) {}
bool save_screenshot(World&, const std::filesystem::path&) { return false; }
int run_windowed(World&, const RunOptions&) {
  std::fprintf(stderr, "orbit-hop: no window support in this build; use --headless\n");
  return 2;
}

}  // namespace engine
