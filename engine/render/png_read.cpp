/*
 * Turns the bytes of a PNG into straight RGBA, in stages that hand their results on through the
 * fields of one Decoder. The chunk walk runs first: it fills in size, depth, colour type, palette
 * and colour key, and joins the compressed data. Those fields fix how many bytes inflating must
 * yield. The rows are then unfiltered in place, pass by pass, and each is spread into the art
 * before the next is touched. Faults found on the way are thrown as DataError, so a half-decoded
 * picture is not returned.
 */
#include "engine/render/png_read.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/base/error.h"

namespace engine {

namespace {

constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// PNG stores numbers with the high byte first. Each byte is widened before its shift, since a byte
// of 0x80 or more shifted by 24 would not fit an int.
uint32_t be32(const unsigned char* p) {
  return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

uint32_t be16(const unsigned char* p) {
  return uint32_t(p[0]) << 8 | uint32_t(p[1]);
}

// Samples a pixel has, by colour type.
int channels_of(int colour) {
  switch (colour) {
    case 2:
      return 3;
    case 4:
      return 2;
    case 6:
      return 4;
    default:
      return 1;  // grey, palette
  }
}

// Also guards the arithmetic further on: sample() and to_byte() rely on a depth of 1, 2, 4, 8 or
// 16, and on depths below 8 coming only with one-channel images.
bool depth_allowed(int colour, int depth) {
  switch (colour) {
    case 0:
      return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
    case 3:
      return depth == 1 || depth == 2 || depth == 4 || depth == 8;
    case 2:
    case 4:
    case 6:
      return depth == 8 || depth == 16;
    default:
      return false;
  }
}

// Where the pixels of one pass lie: the first pixel and the steps between them.
struct Pass {
  uint32_t x0, y0, dx, dy;
};
constexpr Pass kWhole[] = {{0, 0, 1, 1}};
// The seven interlace passes in file order. Together they cover each pixel once, and the last one
// holds whole rows (every odd y).
constexpr Pass kAdam7[] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                           {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};

// Rounds up, so a partly filled last step still counts. For the second interlace pass (start 4,
// step 8) a width of 5 gives (5 - 4 + 7) / 8 = 1 pixel and a width of 4 gives 0. The test comes
// first because size - start is unsigned and would wrap.
uint32_t pass_count(uint32_t size, uint32_t start, uint32_t step) {
  return size > start ? (size - start + step - 1) / step : 0;
}

// Serves one decode. It keeps a pointer to the caller's bytes and a reference to the caller's file
// name, so both must outlive it.
class Decoder {
 public:
  Decoder(std::string_view bytes, const std::string& file)
      : in_(reinterpret_cast<const unsigned char*>(bytes.data())),
        size_(bytes.size()),
        file_(file) {}

  Art decode() {
    if (size_ < sizeof kSignature || std::memcmp(in_, kSignature, sizeof kSignature) != 0)
      fail("not a PNG file");
    read_chunks();
    std::vector<uint8_t> rows = inflate_rows();
    Art art;
    art.width = static_cast<int>(width_);
    art.height = static_cast<int>(height_);
    art.rgba.resize(size_t(width_) * height_ * 4);
    uint8_t* data = rows.data();
    int number = 0;
    // Walks the inflated buffer with the same passes, counts and strides that inflate_rows()
    // summed up, so data stays inside it. Empty passes have no bytes in the stream, not even
    // filter bytes, and must be skipped in both places.
    for (const Pass& p : passes()) {
      const uint32_t pw = pass_count(width_, p.x0, p.dx), ph = pass_count(height_, p.y0, p.dy);
      if (pw == 0 || ph == 0) continue;
      const size_t stride = row_bytes(pw);
      // Starts afresh for each pass: the first row of a pass is filtered as if the row above it
      // were all zeros. After that it points at the previous row in the same buffer, which is
      // already unfiltered, as the next row's filter needs.
      const uint8_t* above = nullptr;
      for (uint32_t y = 0; y < ph; ++y, ++number) {
        unfilter(data, stride, above, number);
        put_row(art, data + 1, p, pw, p.y0 + y * p.dy);
        above = data + 1;
        data += stride + 1;
      }
    }
    return art;
  }

 private:
  [[noreturn]] void fail(const std::string& what) const {
    throw DataError(file_, "", "cannot read the PNG: " + what);
  }

  struct Passes {
    const Pass *b, *e;
    const Pass* begin() const { return b; }
    const Pass* end() const { return e; }
  };
  Passes passes() const {
    return interlaced_ ? Passes{std::begin(kAdam7), std::end(kAdam7)}
                       : Passes{std::begin(kWhole), std::end(kWhole)};
  }

  // Rows are padded to whole bytes: 10 pixels of one 1-bit sample take (10 + 7) / 8 = 2 bytes. The
  // filter byte is not counted.
  size_t row_bytes(uint32_t pixels) const {
    return (size_t(pixels) * size_t(channels_) * size_t(depth_) + 7) / 8;
  }

  void read_chunks() {
    size_t pos = sizeof kSignature;
    bool header = false, palette = false, data_ended = false, end = false;
    while (!end) {
      // A chunk has 12 bytes besides its body: length, type and checksum, 4 each. pos never passes
      // size_, so the unsigned subtraction cannot wrap.
      if (size_ - pos < 12)
        fail(size_ == pos ? "the file ends before its last chunk (IEND)"
                          : "the file is cut short inside a chunk");
      const uint32_t length = be32(in_ + pos);
      const unsigned char* type = in_ + pos + 4;
      for (int i = 0; i < 4; ++i)
        if (!((type[i] >= 'A' && type[i] <= 'Z') || (type[i] >= 'a' && type[i] <= 'z')))
          fail("a damaged chunk (its type is not four letters)");
      const std::string name(reinterpret_cast<const char*>(type), 4);
      // Must come before the checksum is read, as that lies length bytes further on. Subtracting
      // from size_ rather than adding to pos keeps a huge length from overflowing.
      if (length > 0x7fffffffu || size_ - pos - 12 < length)
        fail("the file is cut short inside the chunk " + name);
      const unsigned char* body = type + 4;
      // The checksum covers the type and the body but not the length field, hence length + 4 bytes
      // starting at type.
      if (be32(body + length) != uint32_t(crc32(0, type, uInt(length + 4))))
        fail("the chunk " + name + " is damaged (its checksum is wrong)");
      pos += size_t(length) + 12;

      // With the header forced to be first, the readers of the other chunks can count on colour_,
      // depth_ and channels_ being set and checked.
      if (!header && name != "IHDR") fail("the first chunk is " + name + ", not the header IHDR");
      if (name == "IHDR") {
        if (header) fail("two header chunks (IHDR)");
        read_header(body, length);
        header = true;
        continue;
      }
      if (name == "IDAT") {
        if (data_ended) fail("the image data (IDAT) is not in one run of chunks");
        compressed_.insert(compressed_.end(), body, body + length);
        continue;
      }
      // A chunk of another kind after image data closes the run, and a later IDAT is then refused.
      // A non-empty compressed_ is what marks that the image data has begun.
      if (!compressed_.empty()) data_ended = true;
      if (name == "PLTE") {
        if (palette) fail("two palettes (PLTE)");
        if (!compressed_.empty()) fail("the palette (PLTE) comes after the image data");
        read_palette(body, length);
        palette = true;
      } else if (name == "tRNS") {
        if (!compressed_.empty()) fail("the transparency (tRNS) comes after the image data");
        if (colour_ == 3 && !palette) fail("the transparency (tRNS) comes before the palette");
        read_transparency(body, length);
      } else if (name == "IEND") {
        // Ends the walk, so bytes after this chunk are not looked at.
        end = true;
      } else if (!(type[0] & 0x20)) {
        // Bit 0x20 of a letter is set in lower case. An upper-case first letter, as in PLTE, marks
        // a chunk a reader must understand, so an unknown one is an error; a lower-case one, as in
        // gAMA, may be passed over.
        fail("the chunk " + name + " is needed to show the image, and is not a kind PNG has");
      }  // any other chunk is ancillary: skipped
    }
    if (compressed_.empty()) fail("no image data (IDAT)");
    if (colour_ == 3 && !palette) fail("a palette image without its palette (PLTE)");
  }

  void read_header(const unsigned char* d, uint32_t length) {
    if (length != 13) fail("the header (IHDR) has " + std::to_string(length) + " bytes, not 13");
    width_ = be32(d);
    height_ = be32(d + 4);
    if (width_ == 0 || height_ == 0) fail("the header gives a size of 0");
    // Refused before anything is allocated for it.
    if (width_ > kMaxArtSide || height_ > kMaxArtSide)
      throw DataError(file_, "",
                      "the PNG claims " + std::to_string(width_) + " x " + std::to_string(height_) +
                          " pixels; art may be at most " + std::to_string(kMaxArtSide) +
                          " pixels a side");
    depth_ = d[8];
    colour_ = d[9];
    if (!depth_allowed(colour_, depth_))
      fail("the header gives colour type " + std::to_string(colour_) + " with " +
           std::to_string(depth_) + " bits, which PNG does not have");
    if (d[10] != 0 || d[11] != 0) fail("the header names an unknown compression or filter method");
    if (d[12] > 1) fail("the header names an unknown interlace method");
    interlaced_ = d[12] == 1;
    channels_ = channels_of(colour_);
  }

  void read_palette(const unsigned char* d, uint32_t length) {
    if (colour_ == 0 || colour_ == 4) fail("a grey image with a palette (PLTE)");
    if (length == 0 || length % 3 != 0 || length > 256 * 3)
      fail("the palette (PLTE) has " + std::to_string(length) + " bytes: not 1 to 256 colours");
    if (colour_ != 3) return;  // a suggestion for displays with few colours
    palette_count_ = length / 3;
    // A palette may be shorter than the depth allows but not longer: 2 bits can name at most 1 <<
    // 2 = 4 colours. put_row() checks each index against the real count.
    if (palette_count_ > (1u << depth_))
      fail("the palette has " + std::to_string(palette_count_) + " colours; a " +
           std::to_string(depth_) + "-bit image uses at most " + std::to_string(1u << depth_));
    for (uint32_t i = 0; i < palette_count_; ++i)
      palette_[i] = {d[3 * i], d[3 * i + 1], d[3 * i + 2], 255};
  }

  void read_transparency(const unsigned char* d, uint32_t length) {
    switch (colour_) {
      case 3:
        if (length > palette_count_)
          fail("the transparency (tRNS) gives " + std::to_string(length) +
               " alphas for a palette of " + std::to_string(palette_count_));
        // The list may be shorter than the palette; colours past its end keep the alpha of 255
        // that read_palette() gave them.
        for (uint32_t i = 0; i < length; ++i) palette_[i][3] = d[i];
        return;
      case 0:
      case 2:
        if (length != uint32_t(channels_) * 2)
          fail("the transparency (tRNS) has " + std::to_string(length) + " bytes, not " +
               std::to_string(channels_ * 2));
        // The key stays at the file's depth, two bytes a channel, because put_row() compares it
        // with raw samples.
        for (int k = 0; k < channels_; ++k) key_[size_t(k)] = be16(d + 2 * k);
        has_key_ = true;
        return;
      default:
        fail("a transparency chunk (tRNS) in an image that has alpha");
    }
  }

  // The filtered rows of every pass, exactly as many bytes as the header says.
  std::vector<uint8_t> inflate_rows() const {
    size_t expected = 0;
    for (const Pass& p : passes()) {
      const uint32_t pw = pass_count(width_, p.x0, p.dx), ph = pass_count(height_, p.y0, p.dy);
      if (pw && ph) expected += size_t(ph) * (row_bytes(pw) + 1);
    }
    if (compressed_.size() > UINT_MAX) fail("more image data than a PNG holds");
    std::vector<uint8_t> out(expected);
    z_stream z{};
    if (inflateInit(&z) != Z_OK) fail("cannot start zlib");
    z.next_in = const_cast<Bytef*>(compressed_.data());
    z.avail_in = uInt(compressed_.size());
    z.next_out = out.data();
    // The side limit keeps this in range: 4096 x 4096 pixels of 8 bytes plus the filter bytes come
    // to about 134 million.
    z.avail_out = uInt(expected);
    int r = inflate(&z, Z_FINISH);
    const size_t made = expected - z.avail_out;
    bool too_much = false;
    // The output can be full before zlib has read the end of its stream. One spare byte lets it go
    // on: if it reaches the end the data was exact, and if it fills the byte there was too much.
    // made is taken beforehand, as avail_out is then reused.
    if (r != Z_STREAM_END && r != Z_DATA_ERROR && made == expected) {
      // Every byte the size needs is there: what follows must be the end of the stream.
      unsigned char spare[1];
      z.next_out = spare;
      z.avail_out = 1;
      r = inflate(&z, Z_FINISH);
      too_much = z.avail_out == 0;
    }
    const std::string msg = z.msg ? z.msg : "zlib says no more";
    // Comes before the calls of fail() below, which throw and would otherwise leave zlib's state
    // allocated.
    inflateEnd(&z);
    if (too_much) fail("more image data than the header's size holds");
    if (r == Z_STREAM_END && made == expected) return out;
    if (r == Z_DATA_ERROR) fail("the image data is damaged (" + msg + ")");
    if (r == Z_NEED_DICT) fail("the image data is damaged (it asks for a preset dictionary)");
    if (r == Z_MEM_ERROR) fail("out of memory");
    fail("the image data is cut short (" + std::to_string(made) + " of " +
         std::to_string(expected) + " bytes)");
  }

  // Undoes the row's filter in place: row[0] is the filter, row[1..stride] the bytes.
  void unfilter(uint8_t* row, size_t stride, const uint8_t* above, int number) const {
    // Distance in bytes to the same sample of the pixel on the left: 6 for 16-bit RGB. Below 8
    // bits it is 1, the neighbouring byte.
    const size_t bpp = std::max<size_t>(1, size_t(channels_) * size_t(depth_) / 8);
    uint8_t* cur = row + 1;
    auto up = [&](size_t i) -> int { return above ? above[i] : 0; };
    auto left = [&](size_t i) -> int { return i >= bpp ? cur[i - bpp] : 0; };
    switch (row[0]) {
      case 0:
        return;
      case 1:
        for (size_t i = bpp; i < stride; ++i) cur[i] = uint8_t(cur[i] + cur[i - bpp]);
        return;
      case 2:
        if (above)
          for (size_t i = 0; i < stride; ++i) cur[i] = uint8_t(cur[i] + above[i]);
        return;
      case 3:
        // The sum is taken as int so that it keeps its ninth bit: 200 and 101 give 150. Only the
        // final addition wraps at 256.
        for (size_t i = 0; i < stride; ++i) cur[i] = uint8_t(cur[i] + (left(i) + up(i)) / 2);
        return;
      case 4:
        for (size_t i = 0; i < stride; ++i) {
          const int a = left(i), b = up(i), c = (above && i >= bpp) ? above[i - bpp] : 0;
          // Picks whichever of left, up and upper left is nearest to a + b - c, ties going in that
          // order. With a = 50, b = 60, c = 40, p is 70 and the distances are 20, 10 and 30, so 60
          // is added.
          const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
          cur[i] = uint8_t(cur[i] + (pa <= pb && pa <= pc ? a : pb <= pc ? b : c));
        }
        return;
      default:
        fail("row " + std::to_string(number) + " has an unknown filter (" + std::to_string(row[0]) +
             ")");
    }
  }

  // Sample k of pixel x of an unfiltered row, at the file's depth.
  uint32_t sample(const uint8_t* row, uint32_t x, int k) const {
    if (depth_ == 8) return row[size_t(x) * size_t(channels_) + size_t(k)];
    if (depth_ == 16) return be16(row + (size_t(x) * size_t(channels_) + size_t(k)) * 2);
    const size_t bit = size_t(x) * size_t(depth_);  // below 8 bits: one sample a pixel
    // Samples are packed from the high bit down. At 2 bits, pixel 5 starts at bit 10: byte 1,
    // shifted right by 8 - 2 - 2 = 4, masked with 3.
    return (row[bit / 8] >> (8 - depth_ - int(bit % 8))) & ((1u << depth_) - 1);
  }

  // The factors stretch the highest sample to 255: 15 * 17, 3 * 85, 1 * 255. Palette indices must
  // not go through here.
  uint8_t to_byte(uint32_t v) const {
    switch (depth_) {
      case 16:
        return uint8_t(v >> 8);
      case 4:
        return uint8_t(v * 17);
      case 2:
        return uint8_t(v * 85);
      case 1:
        return uint8_t(v * 255);
      default:
        return uint8_t(v);
    }
  }

  void put_row(Art& art, const uint8_t* row, const Pass& p, uint32_t count, uint32_t y) const {
    // The row already has the art's layout. A step of 1 means a whole row starting at x = 0, which
    // also holds for the last interlace pass.
    if (colour_ == 6 && depth_ == 8 && p.dx == 1) {
      std::memcpy(art.pixel(0, int(y)), row, size_t(count) * 4);
      return;
    }
    for (uint32_t i = 0; i < count; ++i) {
      uint8_t* out = art.pixel(int(p.x0 + i * p.dx), int(y));
      switch (colour_) {
        case 0: {
          const uint32_t g = sample(row, i, 0);
          out[0] = out[1] = out[2] = to_byte(g);
          // Compares the sample before it is cut to 8 bits. Of the 16-bit greys 0x1234 and 0x1235,
          // which both become 0x12, only the one equal to the key turns see-through.
          out[3] = has_key_ && g == key_[0] ? 0 : 255;
          break;
        }
        case 2: {
          const uint32_t r = sample(row, i, 0), g = sample(row, i, 1), b = sample(row, i, 2);
          out[0] = to_byte(r);
          out[1] = to_byte(g);
          out[2] = to_byte(b);
          out[3] = has_key_ && r == key_[0] && g == key_[1] && b == key_[2] ? 0 : 255;
          break;
        }
        case 3: {
          const uint32_t index = sample(row, i, 0);
          if (index >= palette_count_)
            fail("a pixel uses colour " + std::to_string(index) + " of a palette of " +
                 std::to_string(palette_count_));
          std::memcpy(out, palette_[index].data(), 4);
          break;
        }
        case 4:
          out[0] = out[1] = out[2] = to_byte(sample(row, i, 0));
          out[3] = to_byte(sample(row, i, 1));
          break;
        default:
          for (int k = 0; k < 4; ++k) out[k] = to_byte(sample(row, i, k));
          break;
      }
    }
  }

  const unsigned char* in_;
  size_t size_;
  const std::string& file_;
  uint32_t width_ = 0, height_ = 0;
  int depth_ = 8, colour_ = 6, channels_ = 4;
  bool interlaced_ = false;
  std::vector<uint8_t> compressed_;
  std::array<std::array<uint8_t, 4>, 256> palette_{};
  uint32_t palette_count_ = 0;
  std::array<uint32_t, 3> key_{};
  bool has_key_ = false;
};

}  // namespace

Art decode_png(std::string_view bytes, const std::string& file) {
  return Decoder(bytes, file).decode();
}

}  // namespace engine
