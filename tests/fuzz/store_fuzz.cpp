// Feeds arbitrary bytes to the progress store file decoder. A rejected file must say why; an
// accepted one must be exactly what the encoder writes for its values (the format is canonical,
// so anything else slipping through is a decoder fault). Each input is also tried with a correct
// checksum line appended, so the fuzzer reaches the line parser without forging checksums.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/store/crc32.h"
#include "engine/store/store_file_format.h"

namespace {

void check(std::string_view bytes) {
  const engine::StoreDecodeResult result = engine::decode_store_file(bytes);
  if (!result.ok) {
    if (result.error.empty() || !result.values.empty()) std::abort();
    return;
  }
  if (!result.error.empty() || engine::encode_store_file(result.values) != bytes) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  check(bytes);
  char line[32];
  std::snprintf(line, sizeof line, "crc32 %08x\n", static_cast<unsigned>(engine::crc32(bytes)));
  check(std::string(bytes) + line);
  return 0;
}
