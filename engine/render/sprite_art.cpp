/*
 * Reads pixel art from text, and sends PNG files to their own decoder. For text, a Reader goes
 * through the lines once: the palette section fills a table from character to colour, and the
 * pixels section collects rows checked against that table. Only when all lines have passed are the
 * rows turned into RGBA, so the palette must come before the pixels. Errors are thrown with the
 * number of the line last read.
 */
#include "engine/render/sprite_art.h"

#include <array>
#include <optional>

#include "engine/base/data_file.h"
#include "engine/base/error.h"
#include "engine/render/png_read.h"

namespace engine {

namespace {

std::string_view trim(std::string_view s) {
  // A carriage return is dropped only at the end, which lets files with Windows line ends read the
  // same. The result is a view into the caller's text.
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  return s;
}

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "#RRGGBB" or "#RRGGBBAA", or "transparent".
std::optional<std::array<uint8_t, 4>> parse_colour(std::string_view s) {
  if (s == "transparent") return std::array<uint8_t, 4>{0, 0, 0, 0};
  if (s.size() != 7 && s.size() != 9) return std::nullopt;
  if (s[0] != '#') return std::nullopt;
  std::array<uint8_t, 4> c{0, 0, 0, 255};
  // Takes the digits in pairs after the '#'. "#FF8000" fills three bytes, giving 255, 128, 0 and
  // leaving alpha at 255; nine characters make a fourth round that sets alpha.
  for (size_t i = 0; i + 1 < s.size(); i += 2) {
    int hi = hex_digit(s[i + 1]), lo = hex_digit(s[i + 2]);
    if (hi < 0 || lo < 0) return std::nullopt;
    c[i / 2] = static_cast<uint8_t>(hi * 16 + lo);
  }
  return c;
}

class Reader {
 public:
  Reader(std::string_view text, const std::string& file) : text_(text), file_(file) {}

  Art read() {
    enum class Section { None, Palette, Pixels } section = Section::None;
    std::string_view line;
    while (next_line(line)) {
      std::string_view t = trim(line);
      // Blank lines and '#' comments are skipped up to the pixels section. Inside it a line
      // starting with '#' goes to row(), which refuses it, as '#' cannot be a palette key.
      if (section != Section::Pixels && (t.empty() || t[0] == '#')) continue;
      if (t == "palette" && section == Section::None) {
        section = Section::Palette;
      } else if (t == "pixels" && section == Section::Palette) {
        section = Section::Pixels;
      } else if (section == Section::Palette) {
        palette_entry(t);
      } else if (section == Section::Pixels) {
        if (t.empty()) continue;  // blank lines end nothing and add nothing
        row(t);
      } else {
        fail("expected \"palette\" first");
      }
    }
    if (section != Section::Pixels) fail("no \"pixels\" section");
    if (rows_.empty()) fail("no pixel rows");
    Art art;
    art.width = static_cast<int>(rows_[0].size());
    art.height = static_cast<int>(rows_.size());
    art.rgba.reserve(static_cast<size_t>(art.width) * art.height * 4);
    for (const std::string& r : rows_)
      for (char ch : r) {
        // The entry is sure to exist: row() refused characters without a colour, and no entry
        // changes once the pixels begin.
        const auto& c = colours_[static_cast<unsigned char>(ch)];
        art.rgba.insert(art.rgba.end(), c->begin(), c->end());
      }
    return art;
  }

 private:
  bool next_line(std::string_view& out) {
    if (pos_ >= text_.size()) return false;
    size_t end = text_.find('\n', pos_);
    if (end == std::string_view::npos) end = text_.size();
    out = text_.substr(pos_, end - pos_);
    // Steps over the newline. After a final newline pos_ equals the text's size, so no empty extra
    // line is reported; a last line without one is still read.
    pos_ = end + 1;
    ++line_;
    return true;
  }

  [[noreturn]] void fail(const std::string& what) const {
    throw DataError(file_, "line " + std::to_string(line_), what);
  }

  // "C #RRGGBB" or "C = #RRGGBB", one printable character other than space and '#'.
  void palette_entry(std::string_view t) {
    char ch = t[0];
    // read() passes no empty line here, so t[0] exists. Bytes outside ASCII are refused whether
    // char is signed (negative, below space) or unsigned (above '~').
    if (ch <= ' ' || ch > '~' || ch == '#') fail("a palette key must be one printable character");
    std::string_view rest = trim(t.substr(1));
    if (!rest.empty() && rest[0] == '=') rest = trim(rest.substr(1));
    auto c = parse_colour(rest);
    if (!c)
      fail("bad colour \"" + std::string(rest) + "\" (expected #RRGGBB, #RRGGBBAA or transparent)");
    // The cast keeps the index within 0 to 255 where char is signed.
    auto& slot = colours_[static_cast<unsigned char>(ch)];
    if (slot) fail(std::string("palette key '") + ch + "' given twice");
    slot = *c;
  }

  void row(std::string_view t) {
    for (char ch : t)
      if (!colours_[static_cast<unsigned char>(ch)])
        fail(std::string("character '") + ch + "' is not in the palette");
    // Tested before the row is stored, so row 4097 is the first one refused for height.
    if (t.size() > kMaxArtSide || rows_.size() >= kMaxArtSide)
      fail("art may be at most " + std::to_string(kMaxArtSide) + " pixels a side");
    // The first row sets the width. Equal rows are what make width x height match the bytes read()
    // writes.
    if (!rows_.empty() && t.size() != rows_[0].size())
      fail("row is " + std::to_string(t.size()) + " pixels wide, the first row " +
           std::to_string(rows_[0].size()));
    rows_.emplace_back(t);
  }

  std::string_view text_;
  const std::string& file_;
  size_t pos_ = 0;
  int line_ = 0;
  std::array<std::optional<std::array<uint8_t, 4>>, 256> colours_{};
  std::vector<std::string> rows_;
};

}  // namespace

Art parse_pixel_art(std::string_view text, const std::string& file) {
  return Reader(text, file).read();
}

Art load_art_file(const std::filesystem::path& file) {
  // Only the exact extension ".png" selects the decoder; other files are read as text. The
  // temporary from file.string() lives until the call has returned, so the reference kept during
  // reading stays valid.
  if (file.extension() == ".png") return decode_png(read_data_file(file, "the PNG"), file.string());
  return parse_pixel_art(read_data_file(file, "the sprite"), file.string());
}

}  // namespace engine
