#pragma once
// Reading PNG files into art. The decoder is our own, so that a damaged file gives the one line
// our loaders print and nothing else: every chunk's checksum, the header, the palette, the
// compressed data and each row's filter are checked before a pixel is used.
//
// Read: every standard kind of PNG (grey, grey with alpha, RGB, RGBA, palette; 1 to 16 bits;
// interlaced or not) with its transparency (tRNS). Ancillary chunks other than tRNS (gamma,
// colour profiles, text, time) are skipped: art is drawn as its bytes say. Sixteen-bit samples
// keep their high byte.

#include <string>
#include <string_view>

#include "engine/render/sprite_art.h"

namespace engine {

// Decodes the bytes of a PNG file into straight RGBA. Throws DataError naming file and the
// fault ("cannot read the PNG: the chunk IDAT is damaged (its checksum is wrong)"); a header
// claiming more than kMaxArtSide pixels a side is refused before anything is allocated.
Art decode_png(std::string_view bytes, const std::string& file);

}  // namespace engine
