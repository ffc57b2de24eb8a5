#pragma once
// The progress store file, as text:
//   orbit-hop-store 1
//   <key>=<value>         one line per key, in byte order of the keys, no duplicates
//   crc32 <8 hex digits>  CRC-32 of every byte before this line, lowercase hex
// Keys write '%', '=' and every byte outside printable ASCII (space included) as %XX with
// uppercase hex, so any byte of a key survives; values are plain decimal 32-bit integers.
// The format is canonical: bytes the decoder accepts are exactly what the encoder writes for the
// decoded values, so no damaged file can pass as a slightly different good one.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

using StoreValues = std::map<std::string, int32_t, std::less<>>;

struct StoreDecodeResult {
  bool ok = false;
  StoreValues values;  // the decoded keys when ok, empty otherwise
  std::string error;   // why the bytes were rejected (never empty when !ok), without the file name
};

// The whole file for these values; pure function.
std::string encode_store_file(const StoreValues& values);

// Checks and decodes a whole file; never throws on bad input.
StoreDecodeResult decode_store_file(std::string_view bytes);

}  // namespace engine
