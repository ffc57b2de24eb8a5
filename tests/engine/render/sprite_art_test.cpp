// Reading pixel art: the text format, PNG files, and what missing or broken art does.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/render/art_library.h"
#include "engine/render/offscreen.h"
#include "engine/render/sprite_art.h"
#include "engine/store/crc32.h"
#include "support/temp_dir.h"

namespace {

using engine::DataError;

// The path is only a label for the messages; the text itself comes from the argument. Text that
// parses gives an empty string, which contains none of the expected messages, so a malformed case
// that is wrongly accepted still fails its test.
std::string error_of(const std::string& text) {
  try {
    engine::parse_pixel_art(text, "sprites/x.txt");
  } catch (const DataError& e) {
    return e.what();
  }
  return "";
}

// Covers the ways to write a palette entry: the word transparent, a colour with or without "=",
// and six or eight hex digits. Six digits mean alpha 255, while the last two of #00ff0080 give
// 0x80, which is 128.
TEST(PixelArt, ReadsPaletteAndRowsTopDown) {
  engine::Art a = engine::parse_pixel_art(
      "# a comment\n"
      "palette\n"
      ". transparent\n"
      "r = #ff0000\n"
      "g #00ff0080\n"
      "pixels\n"
      "r.g\n"
      "grr\n",
      "t.txt");
  ASSERT_EQ(a.width, 3);
  ASSERT_EQ(a.height, 2);
  // Joins the four bytes into one string, so a mismatch shows the whole pixel at once.
  auto px = [&](int x, int y) {
    const uint8_t* p = a.pixel(x, y);
    return std::to_string(p[0]) + "," + std::to_string(p[1]) + "," + std::to_string(p[2]) + "," +
           std::to_string(p[3]);
  };
  EXPECT_EQ(px(0, 0), "255,0,0,255");
  EXPECT_EQ(px(1, 0), "0,0,0,0");
  EXPECT_EQ(px(2, 0), "0,255,0,128");
  // The second row starts with g and the first with r, so this fails if rows are stored bottom up.
  EXPECT_EQ(px(0, 1), "0,255,0,128");
}

TEST(PixelArt, MalformedTextNamesTheFileTheLineAndTheFault) {
  struct Case {
    const char* text;
    const char* expected;
  };
  const Case cases[] = {
      {"pixels\nab\n", "sprites/x.txt: line 1: expected \"palette\" first"},
      {"palette\na #ff0000\n", "no \"pixels\" section"},
      {"palette\na #ff0000\npixels\n", "no pixel rows"},
      {"palette\na #ff00\npixels\na\n", "line 2: bad colour \"#ff00\""},
      {"palette\na #gg0000\npixels\na\n", "bad colour"},
      {"palette\na #ff0000\na #00ff00\npixels\na\n", "line 3: palette key 'a' given twice"},
      {"palette\n\xc3\xa9 #ff0000\npixels\n",
       "line 2: a palette key must be one printable character"},
      {"palette\na #ff0000\npixels\naa\nab\n", "line 5: character 'b' is not in the palette"},
      {"palette\na #ff0000\npixels\naa\naaa\n", "line 5: row is 3 pixels wide, the first row 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_NE(error_of(c.text).find(c.expected), std::string::npos) << error_of(c.text);
  }
}

// Missing art is no exception here, unlike the broken files further down. The second request must
// give the placeholder again without adding a log line.
TEST(ArtLibrary, MissingArtIsThePlaceholderLoggedOnce) {
  test::TempDir dir;
  engine::clear_log_lines();
  engine::ArtLibrary lib(dir.path());
  const engine::Art& a = lib.get("nothing_here");
  EXPECT_TRUE(lib.is_placeholder(a));
  EXPECT_TRUE(lib.is_placeholder(lib.get("nothing_here")));
  int lines = 0;
  for (const std::string& l : engine::log_lines())
    if (l.find("nothing_here") != std::string::npos) ++lines;
  EXPECT_EQ(lines, 1);
}

// The start of a PNG file: its signature and a well-formed header chunk of this size.
std::string png_header(uint32_t width, uint32_t height) {
  // PNG stores its numbers with the highest byte first: 100000 is 0x000186a0 and becomes the bytes
  // 00 01 86 a0.
  auto be = [](uint32_t v) {
    return std::string{char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
  };
  // The last five bytes are bit depth 8, colour type 6 (RGBA), then compression, filter and
  // interlace methods 0.
  std::string chunk = "IHDR" + be(width) + be(height) + std::string{8, 6, 0, 0, 0};
  // The length 13 counts only the data, two sizes of 4 bytes and the 5 after them, while the
  // checksum also covers the "IHDR" in front. Both must be right, or the file could be refused for
  // a bad chunk instead of its size.
  return "\x89PNG\r\n\x1a\n" + be(13) + chunk + be(engine::crc32(chunk));
}

TEST(ArtLibrary, UnreadableArtIsAnErrorNamingTheFile) {
  test::TempDir dir;
  dir.write("broken.png", "this is not a PNG");
  dir.write("bad.txt", "palette\nq #12\npixels\nq\n");
  dir.write("sub/ok.txt", "palette\nq #123456\npixels\nqq\n");
  // Only a header is written, with no pixel data behind it, so the expected message has to come
  // from the claimed size alone.
  dir.write("huge.png", png_header(100000, 100000));
  dir.write("wide.txt", "palette\nq #123456\npixels\n" + std::string(5000, 'q') + "\n");
  engine::ArtLibrary lib(dir.path());
  struct Case {
    const char* name;
    std::string expected;
  };
  const Case cases[] = {
      {"broken", (dir / "broken.png").string() + ": cannot read the PNG"},
      {"bad", (dir / "bad.txt").string() + ": line 2: bad colour"},
      {"huge",
       (dir / "huge.png").string() +
           ": the PNG claims 100000 x 100000 pixels; art may be at most 4096 pixels a side"},
      {"wide", (dir / "wide.txt").string() + ": line 4: art may be at most 4096 pixels a side"},
      {"../outside", "bad sprite name \"../outside\""},
      {"", "bad sprite name"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      lib.get(c.name, "object \"o\"");
      // Reached only when get returns instead of throwing; without it, art that was wrongly
      // accepted would pass unnoticed.
      ADD_FAILURE() << "no error";
    } catch (const DataError& e) {
      EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
    }
  }
  // The same library still serves good art after all the errors above, and a name may contain a
  // subfolder.
  EXPECT_EQ(lib.get("sub/ok").width, 2);
  // Where drawing asks, a broken file is logged and drawn as the placeholder instead.
  engine::clear_log_lines();
  // This name has already thrown from get on the same library, yet asking in this way must still
  // log it. The log was cleared just before, so the single line belongs to this call.
  EXPECT_TRUE(lib.is_placeholder(lib.get_or_placeholder("broken", "object \"o\"")));
  ASSERT_EQ(engine::log_lines().size(), 1u);
  EXPECT_NE(engine::log_lines()[0].find("broken.png"), std::string::npos);
}

TEST(ArtLibrary, PngArtLoads) {
  test::TempDir dir;
  // b is white with alpha 0, so the checks below cover a colour byte of an opaque pixel and the
  // alpha of a see-through one.
  engine::Art art =
      engine::parse_pixel_art("palette\na #102030\nb #ffffff00\npixels\nab\nba\n", "x");
  ASSERT_TRUE(engine::save_png(art, dir / "two.png"));
  engine::ArtLibrary lib(dir.path());
  const engine::Art& a = lib.get("two");
  ASSERT_EQ(a.width, 2);
  EXPECT_EQ(a.pixel(0, 0)[2], 0x30);
  EXPECT_EQ(a.pixel(1, 0)[3], 0);
}

// Noise fills all four channels, so colours under low alpha must survive too, which would fail if
// they were multiplied by alpha on the way. The fixed seed gives the same picture on each run, and
// the unsigned arithmetic wraps around by definition.
TEST(ArtLibrary, PngFilesKeepEveryPixel) {
  test::TempDir dir;
  engine::Art art;
  art.width = 37;
  art.height = 23;
  uint32_t seed = 7;
  for (int i = 0; i < art.width * art.height * 4; ++i) {
    seed = seed * 1664525u + 1013904223u;
    art.rgba.push_back(static_cast<uint8_t>(seed >> 24));
  }
  ASSERT_TRUE(engine::save_png(art, dir / "noise.png"));
  const engine::Art back = engine::load_art_file(dir / "noise.png");
  EXPECT_EQ(back.width, art.width);
  EXPECT_EQ(back.height, art.height);
  EXPECT_TRUE(back.rgba == art.rgba);
}

// Each read uses a new ArtLibrary, so a stale colour could only come from something that outlives
// one library. The lambda returns a plain int because the library, a temporary, is gone at the end
// of the statement.
TEST(ArtLibrary, AFileChangedSinceItWasReadIsReadAgain) {
  test::TempDir dir;
  const auto red = [](const engine::Art& a) { return int(a.pixel(0, 0)[0]); };
  dir.write("x.txt", "palette\na #100000\npixels\na\n");
  EXPECT_EQ(red(engine::ArtLibrary(dir.path()).get("x")), 0x10);
  // The same length, another colour, written a second later.
  dir.write("x.txt", "palette\na #200000\npixels\na\n");
  // The length is unchanged here, so the time is what tells the files apart. Moving it on by hand
  // avoids a real wait and does not depend on how finely the file system keeps times.
  std::filesystem::last_write_time(
      dir / "x.txt", std::filesystem::last_write_time(dir / "x.txt") + std::chrono::seconds(1));
  EXPECT_EQ(red(engine::ArtLibrary(dir.path()).get("x")), 0x20);
  // Another length.
  dir.write("x.txt", "palette\na #300000\nb #000000\npixels\nab\n");
  EXPECT_EQ(red(engine::ArtLibrary(dir.path()).get("x")), 0x30);
}

}  // namespace
