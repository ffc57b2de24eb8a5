#pragma once
// CRC-32 (the zlib/PNG polynomial): catches every single-byte change and every burst up to 32
// bits, which is what a torn or bit-rotten store file looks like.

#include <cstdint>
#include <string_view>

namespace engine {

// Checksum of the bytes; pure function.
uint32_t crc32(std::string_view bytes);

}  // namespace engine
