// Draws the on-screen controls' pictures into a sprites folder, once, so that the game loads
// them instead of drawing them at every start:
//   ./build/tools/touch_art/make_touch_art assets/sprites
#include <cstdio>
#include <filesystem>

#include "engine/render/png_file.h"
#include "engine/ui/touch_art.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_touch_art SPRITES_DIR\n");
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  for (const auto& [name, art] : engine::make_touch_art()) {
    const std::filesystem::path file = dir / (name + ".png");
    std::filesystem::create_directories(file.parent_path());
    if (!engine::save_png(art, file)) return 1;
    std::printf("%s\n", file.string().c_str());
  }
  return 0;
}
