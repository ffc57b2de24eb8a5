// Reading PNG files: every kind of PNG (grey, grey and alpha, RGB, RGBA, palette; 1 to 16 bits;
// interlaced or not; every row filter) gives the pixels it holds, and each kind of damage is
// one line naming the file, with nothing else printed.

#include "engine/render/png_read.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/error.h"
#include "engine/render/sprite_art.h"
#include "support/temp_dir.h"

namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// PNG stores its integers most significant byte first, and each cast keeps the low 8 bits of its
// shift: 100000 becomes 00 01 86 a0.
std::string be32(uint32_t v) {
  return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
}

// The length counts the data alone, while the checksum covers type and data. Length, type and
// checksum take 12 bytes, so an empty chunk is 12 bytes long; the damage cases below count back
// from the file's end by this.
std::string chunk(const std::string& type, const std::string& data) {
  std::string body = type + data;
  return be32(uint32_t(data.size())) + body +
         be32(uint32_t(crc32(0, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size()))));
}

std::string deflate(const std::string& raw) {
  // The bound is the worst case for this input. compress2 then puts the real length in size, and
  // the resize drops the tail, which would otherwise follow the stream as zero bytes inside the
  // chunk.
  uLongf size = compressBound(uLong(raw.size()));
  std::string out(size, '\0');
  compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(raw.data()),
            uLong(raw.size()), 9);
  out.resize(size);
  return out;
}

// What a test image holds: its header's values and each sample at the file's depth.
struct Layout {
  // Layouts are built by position below, as {width, height, depth, colour, interlaced}, so the
  // order of these fields matters.
  uint32_t width = 11, height = 7;
  // Bits per sample, and PNG's colour type: 0 grey, 2 RGB, 3 palette, 4 grey and alpha, 6 RGBA.
  int depth = 8, colour = 6;
  bool interlaced = false;
};

// Samples per pixel. A palette pixel has one, its index, however many bytes its colour has.
int channels(int colour) {
  return colour == 2 ? 3 : colour == 4 ? 2 : colour == 6 ? 4 : 1;
}

using Samples = std::function<uint32_t(uint32_t x, uint32_t y, int k)>;

// The filtered rows of the image, every pass in order, each row filtered by the next of the
// five filters in turn (forward, as an encoder does).
std::string filtered_rows(const Layout& l, const Samples& sample, int filter_from = 0) {
  struct Pass {
    uint32_t x0, y0, dx, dy;
  };
  // Interlacing sends the image as seven coarse-to-fine grids, each with its first pixel and its
  // steps. A plain image is one grid with steps of 1, so the same loop writes both.
  const std::vector<Pass> passes =
      l.interlaced ? std::vector<Pass>{{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                       {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}
                   : std::vector<Pass>{{0, 0, 1, 1}};
  const int ch = channels(l.colour);
  // The distance in bytes to the matching byte of the pixel on the left, which the filters look
  // back by. RGB at 16 bits gives 6; depths under 8 bits give 0 here and are raised to 1, as PNG
  // filters whole bytes.
  const size_t bpp = std::max(1, ch * l.depth / 8);
  std::string out;
  int filter = filter_from;
  for (const Pass& p : passes) {
    // A pass without pixels writes nothing, not even a filter byte. The check also keeps the
    // unsigned subtractions below from wrapping: a 1 x 1 image gets past it in the first pass
    // only.
    if (l.width <= p.x0 || l.height <= p.y0) continue;
    // Rounded up, so a last partial step still counts its pixel: at width 11 the second pass
    // starts at 4 with step 8, and (11 - 4 + 7) / 8 = 1.
    const uint32_t pw = (l.width - p.x0 + p.dx - 1) / p.dx;
    const uint32_t ph = (l.height - p.y0 + p.dy - 1) / p.dy;
    // Each row ends on a whole byte: 11 samples of 1 bit take (11 + 7) / 8 = 2 bytes.
    const size_t stride = (size_t(pw) * ch * l.depth + 7) / 8;
    // Starts afresh in each pass, because a pass's first row is predicted from zeros and not from
    // the pass before.
    std::vector<uint8_t> above(stride, 0);
    for (uint32_t y = 0; y < ph; ++y) {
      std::vector<uint8_t> row(stride, 0);
      for (uint32_t x = 0; x < pw; ++x)
        for (int k = 0; k < ch; ++k) {
          const uint32_t v = sample(p.x0 + x * p.dx, p.y0 + y * p.dy, k);
          const size_t bit = (size_t(x) * ch + k) * l.depth;
          if (l.depth == 16) {
            row[bit / 8] = uint8_t(v >> 8);
            row[bit / 8 + 1] = uint8_t(v);
          } else {
            // Samples fill a byte from its high bits down. At 2 bits, the third sample has bit 4
            // and is shifted by 8 - 2 - 4 = 2. The OR keeps the neighbours already in the byte, so
            // v must fit the depth.
            row[bit / 8] |= uint8_t(v << (8 - l.depth - bit % 8));
          }
        }
      out += char(filter);
      for (size_t i = 0; i < stride; ++i) {
        // The unfiltered bytes to the left, above, and above left; those outside the pass count as
        // 0.
        const int a = i >= bpp ? row[i - bpp] : 0, b = y ? above[i] : 0,
                  c = (y && i >= bpp) ? above[i - bpp] : 0;
        // Filter 4 guesses a + b - c and takes whichever neighbour is nearest to it, ties going to
        // a, then b. With a = 10, b = 20, c = 12 the distances are 8, 2 and 6, so it predicts 20.
        const int pa = std::abs(b - c), pb = std::abs(a - c), pc = std::abs(a + b - 2 * c);
        const int predicted = filter == 1   ? a
                              : filter == 2 ? b
                              : filter == 3 ? (a + b) / 2
                              : filter == 4 ? (pa <= pb && pa <= pc ? a
                                               : pb <= pc           ? b
                                                                    : c)
                                            : 0;
        // Only the difference is written, wrapping at 256. The row itself stays unfiltered, since
        // later bytes and the next row are predicted from its true values.
        out += char(uint8_t(row[i] - predicted));
      }
      above = row;
      // Runs on across passes, so even passes of a row or two meet different filters.
      filter = (filter + 1) % 5;
    }
  }
  return out;
}

std::string header(const Layout& l) {
  // The two zeros are PNG's only compression and filter methods. The braces build the string from
  // single chars, so zero bytes stay in it.
  return chunk("IHDR", be32(l.width) + be32(l.height) +
                           std::string{char(l.depth), char(l.colour), 0, 0, char(l.interlaced)});
}

const std::string kSignature = "\x89PNG\r\n\x1a\n";

// A whole file: the header, what goes before the data (palette, transparency), the data.
std::string png(const Layout& l, const Samples& sample, const std::string& before_data = "") {
  return kSignature + header(l) + before_data + chunk("IDAT", deflate(filtered_rows(l, sample))) +
         chunk("IEND", "");
}

// A palette of n colours: colour i is (3i, 255 - i, 7i), the first five partly see-through.
std::string palette(int n) {
  std::string rgb, alpha;
  for (int i = 0; i < n; ++i) rgb += {char(3 * i), char(255 - i), char(7 * i)};
  // The alphas are 0, 40, 80, 120 and 160. A tRNS chunk may be shorter than the palette; the
  // colours after its end are opaque.
  for (int i = 0; i < std::min(n, 5); ++i) alpha += char(40 * i);
  return chunk("PLTE", rgb) + chunk("tRNS", alpha);
}

struct Kind {
  const char* name;
  Layout layout;
  std::string before_data;  // palette, transparency
};

std::vector<Kind> kinds() {
  std::vector<Kind> out;
  // Pairs of colour type and depth: all that PNG allows apart from the palette's, which follow
  // with a PLTE chunk of their own.
  const std::pair<int, int> plain[] = {{0, 1},  {0, 2}, {0, 4},  {0, 8}, {0, 16}, {2, 8},
                                       {2, 16}, {4, 8}, {4, 16}, {6, 8}, {6, 16}};
  for (bool interlaced : {false, true}) {
    for (auto [colour, depth] : plain)
      out.push_back({"plain", {11, 7, depth, colour, interlaced}, ""});
    for (int depth : {1, 2, 4, 8})
      out.push_back({"palette", {11, 7, depth, 3, interlaced}, palette(std::min(1 << depth, 40))});
    // Transparent colour keys: grey 4-bit 3, RGB 16-bit (1, 2, 3) at the file's depth.
    out.push_back({"grey key", {11, 7, 4, 0, interlaced}, chunk("tRNS", std::string{0, 3})});
    // A key holds two bytes per sample whatever the depth. In the grey kind, pixel (5, 0) meets
    // its key: 5 * 7 = 35, and 35 & 15 = 3.
    out.push_back(
        {"rgb key", {11, 7, 16, 2, interlaced}, chunk("tRNS", std::string{0, 1, 0, 2, 0, 3})});
  }
  out.push_back({"one pixel, most passes empty", {1, 1, 8, 6, true}, ""});
  // Four of the seven passes have pixels here, 1, 1, 2 and 2 of them, which makes up the six.
  out.push_back({"two by three", {2, 3, 8, 2, true}, ""});
  return out;
}

// Sample k of pixel (x, y) for a layout: varied, within the depth (and the palette).
uint32_t test_sample(const Layout& l, uint32_t x, uint32_t y, int k) {
  uint32_t v = x * 7 + y * 13 + uint32_t(k) * 29 + x * y;
  // The cap of 40 matches the largest palette that kinds() makes, so an index never points past
  // it.
  if (l.colour == 3) return v % std::min(1u << l.depth, 40u);
  // The multiplication spreads small values over both bytes, 1 giving 31153, so that a reader
  // taking the wrong byte of a sample shows up.
  if (l.depth == 16) return (v * 2654435761u) & 0xffff;
  return v & ((1u << l.depth) - 1);
}

// The RGBA the PNG standard says pixel (x, y) is.
std::array<uint8_t, 4> expected_pixel(const Layout& l, uint32_t x, uint32_t y,
                                      const std::string& before_data) {
  auto s = [&](int k) { return test_sample(l, x, y, k); };
  auto byte = [&](uint32_t v) -> uint8_t {
    // 16-bit samples keep their high byte; smaller ones are stretched to the full range, so 3 at 4
    // bits is 3 * 255 / 15 = 51.
    return l.depth == 16 ? uint8_t(v >> 8) : uint8_t(v * 255 / ((1u << l.depth) - 1));
  };
  const bool keyed = before_data.find("tRNS") != std::string::npos;
  switch (l.colour) {
    case 0:
      // The key is compared with the sample as stored, before it is stretched to 8 bits.
      return {byte(s(0)), byte(s(0)), byte(s(0)), uint8_t(keyed && s(0) == 3 ? 0 : 255)};
    case 2:
      return {byte(s(0)), byte(s(1)), byte(s(2)),
              uint8_t(keyed && s(0) == 1 && s(1) == 2 && s(2) == 3 ? 0 : 255)};
    case 3: {
      const uint32_t i = s(0);
      // Repeats the formulas of palette(), so the two must change together.
      return {uint8_t(3 * i), uint8_t(255 - i), uint8_t(7 * i), uint8_t(i < 5 ? 40 * i : 255)};
    }
    case 4:
      return {byte(s(0)), byte(s(0)), byte(s(0)), byte(s(1))};
    default:
      return {byte(s(0)), byte(s(1)), byte(s(2)), byte(s(3))};
  }
}

TEST(PngRead, EveryKindGivesItsPixels) {
  for (const Kind& kind : kinds()) {
    const Layout& l = kind.layout;
    SCOPED_TRACE(std::string(kind.name) + ": colour " + std::to_string(l.colour) + ", " +
                 std::to_string(l.depth) + " bits" + (l.interlaced ? ", interlaced" : ""));
    const Samples sample = [&](uint32_t x, uint32_t y, int k) { return test_sample(l, x, y, k); };
    engine::Art art = engine::decode_png(png(l, sample, kind.before_data), "t.png");
    ASSERT_EQ(art.width, int(l.width));
    ASSERT_EQ(art.height, int(l.height));
    int wrong = 0;
    for (uint32_t y = 0; y < l.height; ++y)
      for (uint32_t x = 0; x < l.width; ++x) {
        const auto want = expected_pixel(l, x, y, kind.before_data);
        const uint8_t* got = art.pixel(int(x), int(y));
        if (std::equal(want.begin(), want.end(), got)) continue;
        // Mismatches past the third are left out of the output, so one broken kind does not flood
        // it.
        if (++wrong <= 3)
          ADD_FAILURE() << "pixel " << x << ", " << y << ": " << int(got[0]) << " " << int(got[1])
                        << " " << int(got[2]) << " " << int(got[3]) << ", expected " << int(want[0])
                        << " " << int(want[1]) << " " << int(want[2]) << " " << int(want[3]);
      }
  }
}

// A small RGBA image, and its data with one change.
const Layout kSmall{4, 3, 8, 6, false};
uint32_t small_sample(uint32_t x, uint32_t y, int k) {
  return (x * 50 + y * 30 + uint32_t(k) * 70) & 0xff;
}
// Three rows of 17 bytes, a filter byte and 4 x 4 samples, 51 in all. The cases below that cut or
// change a row count on these sizes.
std::string small_rows() {
  return filtered_rows(kSmall, small_sample);
}
std::string small_png(const std::string& data_chunks) {
  return kSignature + header(kSmall) + data_chunks + chunk("IEND", "");
}

struct Damage {
  const char* what;
  // Called inside the test body, so each file is built only when its case runs.
  std::function<std::string()> file;
  const char* message;
};

class PngDamage : public ::testing::TestWithParam<Damage> {};

// The message must come as a DataError, start with the name passed in and hold the case's text; a
// file that decodes after all fails the test.
TEST_P(PngDamage, IsOneLineNamingTheFile) {
  const Damage& c = GetParam();
  try {
    engine::decode_png(c.file(), "art/x.png");
    FAIL() << c.what << ": read";
  } catch (const engine::DataError& e) {
    const std::string msg = e.what();
    EXPECT_THAT(msg, StartsWith("art/x.png: "));
    EXPECT_THAT(msg, HasSubstr(c.message));
    EXPECT_EQ(msg.find('\n'), std::string::npos);
  }
}

std::string good_small() {
  return small_png(chunk("IDAT", deflate(small_rows())));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PngDamage,
    ::testing::Values(
        Damage{"not a PNG", [] { return std::string("GIF89a"); }, "not a PNG file"},
        Damage{"cut short inside the data",
               [] {
                 std::string f = good_small();
                 // The last 20 bytes are the 12 of IEND, the 4 of IDAT's checksum and 4 of its
                 // data, so the file stops inside IDAT.
                 return f.substr(0, f.size() - 20);
               },
               "the file is cut short inside the chunk IDAT"},
        Damage{"no end chunk",
               [] {
                 std::string f = good_small();
                 // Takes off exactly the IEND chunk and leaves IDAT whole.
                 return f.substr(0, f.size() - 12);
               },
               "ends before its last chunk (IEND)"},
        Damage{"a flipped bit",
               [] {
                 std::string f = good_small();
                 // Changes one of the last four data bytes of IDAT while its stored checksum stays
                 // as it was.
                 f[f.size() - 20] ^= 4;
                 return f;
               },
               "the chunk IDAT is damaged (its checksum is wrong)"},
        Damage{"data that is not deflate",
               [] { return small_png(chunk("IDAT", "not zlib at all")); },
               "the image data is damaged"},
        Damage{"a row missing",
               [] {
                 std::string rows = small_rows();
                 // Drops the last row before packing, so the stream and its checksums are in order
                 // and only the row count is wrong.
                 return small_png(chunk("IDAT", deflate(rows.substr(0, rows.size() - 17))));
               },
               "the image data is cut short (34 of 51 bytes)"},
        Damage{"a row too many",
               [] { return small_png(chunk("IDAT", deflate(small_rows() + small_rows()))); },
               "more image data than the header's size holds"},
        Damage{"an unknown filter",
               [] {
                 std::string rows = small_rows();
                 // Byte 17 is the filter byte of the second row, row 1; PNG's filters go from 0 to
                 // 4.
                 rows[17] = 7;
                 return small_png(chunk("IDAT", deflate(rows)));
               },
               "row 1 has an unknown filter (7)"},
        Damage{"data split by another chunk",
               [] {
                 // The two halves would join into a good stream, and a reader may skip tEXt, so
                 // only the chunk between them is at fault.
                 std::string packed = deflate(small_rows());
                 return small_png(chunk("IDAT", packed.substr(0, 5)) + chunk("tEXt", "a") +
                                  chunk("IDAT", packed.substr(5)));
               },
               "not in one run of chunks"},
        Damage{"a chunk the image needs that PNG lacks",
               [] { return small_png(chunk("QUUX", "") + chunk("IDAT", deflate(small_rows()))); },
               "the chunk QUUX is needed to show the image"},
        Damage{"no data", [] { return small_png(""); }, "no image data (IDAT)"},
        Damage{"a colour type with a depth PNG lacks",
               [] {
                 return kSignature + header({4, 3, 4, 2, false}) + chunk("IEND", "");
               },
               "colour type 2 with 4 bits"},
        Damage{"a size beyond what art may be",
               [] {
                 // Neither data nor an end chunk follows, so the size has to be refused before
                 // either is missed.
                 return kSignature + header({100000, 3, 8, 6, false});
               },
               "the PNG claims 100000 x 3 pixels; art may be at most 4096 pixels a side"},
        Damage{"a palette image without its palette",
               [] {
                 Layout l{4, 3, 4, 3, false};
                 return png(l, [](uint32_t, uint32_t, int) { return 0u; });
               },
               "without its palette (PLTE)"},
        Damage{"a pixel beyond the palette",
               [] {
                 Layout l{4, 3, 4, 3, false};
                 // Six bytes make two colours. Index 5 fits in 4 bits but lies past them.
                 return png(
                     l, [](uint32_t x, uint32_t, int) { return x == 3 ? 5u : 0u; },
                     chunk("PLTE", std::string(6, '\x10')));
               },
               "a pixel uses colour 5 of a palette of 2"},
        Damage{"more alphas than colours",
               [] {
                 Layout l{4, 3, 4, 3, false};
                 // Each pixel uses colour 0, which exists, so the surplus alpha is the only thing
                 // wrong.
                 return png(
                     l, [](uint32_t, uint32_t, int) { return 0u; },
                     chunk("PLTE", std::string(6, '\x10')) + chunk("tRNS", "abc"));
               },
               "gives 3 alphas for a palette of 2"}));

TEST(PngRead, ADamagedFileOnDiskPrintsOnlyTheLoadersLine) {
  test::TempDir dir;
  std::string f = good_small();
  f[f.size() - 20] ^= 4;
  dir.write("broken.png", f);
  ::testing::internal::CaptureStderr();
  try {
    engine::load_art_file(dir / "broken.png");
    // Does not return as FAIL would, so the capture of stderr is still ended below.
    ADD_FAILURE() << "read";
  } catch (const engine::DataError& e) {
    EXPECT_THAT(e.what(), StartsWith((dir / "broken.png").string() + ": cannot read the PNG: "));
  }
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

}  // namespace
