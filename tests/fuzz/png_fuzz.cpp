// Feeds arbitrary bytes to the PNG decoder the art loader uses. A rejected input must be a
// DataError with a one-line message; a decoded one must hold width x height pixels. Any other
// exception, a crash or a sanitizer report is a fault.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/base/error.h"
#include "engine/render/png_read.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  try {
    const engine::Art art = engine::decode_png(bytes, "fuzz.png");
    if (art.width <= 0 || art.height <= 0 ||
        art.rgba.size() != size_t(art.width) * size_t(art.height) * 4)
      std::abort();
  } catch (const engine::DataError& e) {
    const std::string_view what = e.what();
    if (what.empty() || what.find('\n') != std::string_view::npos) std::abort();
  }
  return 0;
}
