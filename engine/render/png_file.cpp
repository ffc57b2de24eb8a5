/*
 * Turns an RGBA image into a PNG held in memory, then writes it to disk in one go. Rows are
 * filtered, deflated together and wrapped in checksummed chunks; save_png() checks the image's
 * size before encoding and logs any failure.
 */
#include "engine/render/png_file.h"

#include <zlib.h>

#include <cstring>

#include "engine/base/data_file.h"
#include "engine/base/log.h"

namespace engine {

namespace {

// PNG numbers are stored high byte first: 258 becomes 0, 0, 1, 2.
void put_u32(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(uint8_t(v >> 24));
  out.push_back(uint8_t(v >> 16));
  out.push_back(uint8_t(v >> 8));
  out.push_back(uint8_t(v));
}

void put_chunk(std::vector<uint8_t>& out, const char type[4], const uint8_t* data, size_t size) {
  put_u32(out, uint32_t(size));
  // The checksum covers the type and the data but not the length, so it starts here.
  const size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  if (size) out.insert(out.end(), data, data + size);
  put_u32(out, uint32_t(crc32(0, out.data() + start, uInt(out.size() - start))));
}

}  // namespace

// The image must hold width x height x 4 bytes; they are read unchecked.
std::vector<uint8_t> encode_png(const Art& image) {
  const size_t w = size_t(image.width), h = size_t(image.height), stride = w * 4;
  // Each row starts with its filter: "up" (the difference from the row above) suits art with
  // large flat areas and costs one subtraction a byte.
  std::vector<uint8_t> rows((stride + 1) * h);
  for (size_t y = 0; y < h; ++y) {
    uint8_t* row = rows.data() + y * (stride + 1);
    const uint8_t* src = image.rgba.data() + y * stride;
    // The first row has none above it, so it is stored unfiltered (0).
    row[0] = y == 0 ? 0 : 2;
    if (y == 0) {
      std::memcpy(row + 1, src, stride);
    } else {
      const uint8_t* above = src - stride;
      // Wraps modulo 256: 10 below 250 is stored as 16, and a reader adding 250 gets 10 again.
      for (size_t i = 0; i < stride; ++i) row[1 + i] = uint8_t(src[i] - above[i]);
    }
  }
  // Room for the worst case; compress2 then sets packed_size to the bytes really used, and only
  // those go into IDAT.
  uLongf packed_size = compressBound(uLong(rows.size()));
  std::vector<uint8_t> packed(packed_size);
  compress2(packed.data(), &packed_size, rows.data(), uLong(rows.size()), Z_BEST_SPEED);

  std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  uint8_t header[13];
  for (int i = 0; i < 4; ++i) {
    header[i] = uint8_t(uint32_t(image.width) >> (24 - 8 * i));
    header[4 + i] = uint8_t(uint32_t(image.height) >> (24 - 8 * i));
  }
  header[8] = 8;   // bits per channel
  header[9] = 6;   // RGBA
  header[10] = 0;  // deflate
  header[11] = 0;  // the standard filters
  header[12] = 0;  // not interlaced
  put_chunk(out, "IHDR", header, sizeof header);
  put_chunk(out, "IDAT", packed.data(), packed_size);
  put_chunk(out, "IEND", nullptr, 0);
  return out;
}

bool save_png(const Art& image, const std::filesystem::path& file) {
  // Widened to size_t before multiplying, so a large image does not overflow int.
  if (image.width <= 0 || image.height <= 0 ||
      image.rgba.size() != size_t(image.width) * size_t(image.height) * 4) {
    log_line(file.string() + ": cannot write the PNG: the image is empty");
    return false;
  }
  const std::vector<uint8_t> bytes = encode_png(image);
  const std::string why = write_whole_file(
      file, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  if (!why.empty()) {
    log_line(file.string() + ": cannot write the PNG: " + why);
    return false;
  }
  return true;
}

}  // namespace engine
