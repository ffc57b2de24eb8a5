#pragma once
// Writing images as PNG files, quickly: rows filtered by the row above, deflated at zlib's
// fastest level. Screenshots are written far more often than they are kept.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/sprite_art.h"

namespace engine {

// The PNG file's bytes for an image (8-bit RGBA, not interlaced).
std::vector<uint8_t> encode_png(const Art& image);
// Writes the image to file; false (logged with the reason) on failure.
bool save_png(const Art& image, const std::filesystem::path& file);

}  // namespace engine
