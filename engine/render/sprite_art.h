#pragma once
// Pixel art in memory, and reading it from the repo's own files: NAME.txt (a palette, then rows
// of characters, one per pixel; the format is described in assets/sprites/README.md) or
// NAME.png. Both readers throw DataError naming the file.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Art {
  int width = 0, height = 0;
  // Straight (not premultiplied) RGBA, 4 bytes per pixel, rows top to bottom.
  std::vector<uint8_t> rgba;
  std::string name;  // as asked for, for messages
  uint8_t* pixel(int x, int y) { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
  const uint8_t* pixel(int x, int y) const {
    return &rgba[(static_cast<size_t>(y) * width + x) * 4];
  }
};

// Widest or tallest art, in pixels, that is read.
constexpr uint32_t kMaxArtSide = 4096;

// Parses the text format; file names the text in errors (which also give the line).
Art parse_pixel_art(std::string_view text, const std::string& file);
// Reads a .txt or .png file.
Art load_art_file(const std::filesystem::path& file);

}  // namespace engine
