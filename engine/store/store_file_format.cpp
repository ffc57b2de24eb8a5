/*
 * Turns a map of keys and values into the text of a store file and back. Encoding writes the
 * header, the escaped entries in map order, then a checksum over all of that. Decoding checks the
 * header, the final newline and the checksum before it parses a single entry, and then refuses
 * spellings the encoder would not produce. The first failed check ends decoding with a message and
 * no values.
 */
#include "engine/store/store_file_format.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "engine/store/crc32.h"

namespace engine {
namespace {

constexpr std::string_view kHeader = "orbit-hop-store 1\n";
constexpr std::string_view kHeaderWord = "orbit-hop-store ";
constexpr std::string_view kChecksumWord = "crc32 ";
constexpr char kHexUpper[] = "0123456789ABCDEF";

// Encoder and decoder share this test, so they agree on which bytes must be escaped and which must
// not. '%' and '=' are included because they mark an escape and the end of the key.
bool needs_escape(unsigned char c) {
  return c <= 0x20 || c >= 0x7F || c == '%' || c == '=';
}

void append_escaped_key(std::string& out, std::string_view key) {
  for (char ch : key) {
    const auto c = static_cast<unsigned char>(ch);
    if (needs_escape(c)) {
      // '=' (0x3D) becomes %3D and a space (0x20) becomes %20.
      out += '%';
      out += kHexUpper[c >> 4];
      out += kHexUpper[c & 0xF];
    } else {
      out += ch;
    }
  }
}

std::string checksum_line(std::string_view body) {
  char buf[16];
  // Zero-padded to eight lowercase digits, the one form the decoder takes.
  std::snprintf(buf, sizeof buf, "%08x", static_cast<unsigned>(crc32(body)));
  return std::string(kChecksumWord) + buf + "\n";
}

// Quotes a piece of the file for an error message: short, and with no raw control bytes.
std::string quoted(std::string_view text) {
  // Counts input bytes; an escaped byte takes four characters, so the result can be longer.
  constexpr size_t kMax = 40;
  std::string out = "'";
  for (size_t i = 0; i < text.size() && i < kMax; ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x20 || c >= 0x7F) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02X", c);
      out += buf;
    } else {
      out += static_cast<char>(c);
    }
  }
  if (text.size() > kMax) out += "...";
  return out + "'";
}

int hex_upper_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

int hex_lower_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

StoreDecodeResult fail(std::string message) {
  StoreDecodeResult r;
  r.error = std::move(message);
  return r;
}

std::string at_line(size_t line) {
  return "line " + std::to_string(line) + ": ";
}

// Decodes an escaped key; returns an error message, empty on success.
std::string decode_key(std::string_view text, std::string& key) {
  key.clear();
  for (size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '%') {
      // An escape cut off by the end of the key, such as "%4", gives -1 here and is rejected like
      // a bad digit.
      const int hi = i + 1 < text.size() ? hex_upper_digit(text[i + 1]) : -1;
      const int lo = i + 2 < text.size() ? hex_upper_digit(text[i + 2]) : -1;
      if (hi < 0 || lo < 0) return "bad escape in key " + quoted(text);
      const auto byte = static_cast<unsigned char>(hi * 16 + lo);
      // "%41" is refused because 'A' stands for itself; accepting both would give one key two
      // spellings.
      if (!needs_escape(byte)) return "needless escape in key " + quoted(text);
      key += static_cast<char>(byte);
      i += 2;
    } else if (needs_escape(c)) {
      return "unescaped byte in key " + quoted(text);
    } else {
      key += static_cast<char>(c);
    }
  }
  return {};
}

// Parses a canonical decimal int32; returns an error message, empty on success.
std::string decode_value(std::string_view text, int32_t& value) {
  const std::string_view digits = text.starts_with('-') ? text.substr(1) : text;
  const bool all_digits = !digits.empty() && std::all_of(digits.begin(), digits.end(), [](char c) {
    return c >= '0' && c <= '9';
  });
  if (!all_digits) return "value " + quoted(text) + " is not a whole number";
  // "007" and "-0" would parse to the same numbers as "7" and "0", so they are refused to keep one
  // spelling per value.
  if ((digits.size() > 1 && digits[0] == '0') || text == "-0") {
    return "value " + quoted(text) + " is not written in plain form";
  }
  // from_chars reads the minus sign itself, so the whole text is passed: -2147483648 fits, while
  // 2147483648 is out of range.
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec == std::errc::result_out_of_range) {
    return "value " + quoted(text) + " is outside the 32-bit signed range";
  }
  if (ec != std::errc() || end != text.data() + text.size()) {
    return "value " + quoted(text) + " is not a whole number";
  }
  return {};
}

}  // namespace

std::string encode_store_file(const StoreValues& values) {
  std::string out(kHeader);
  for (const auto& [key, value] : values) {
    append_escaped_key(out, key);
    out += '=';
    out += std::to_string(value);
    out += '\n';
  }
  // The argument is computed before the append, so the checksum covers the header and entries but
  // not its own line.
  out += checksum_line(out);
  return out;
}

StoreDecodeResult decode_store_file(std::string_view bytes) {
  if (bytes.empty()) return fail("the file is empty");
  // Such a file would fail the header check too; testing it first gives a more telling message.
  if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return c == '\0'; })) {
    return fail("the file is all zero bytes (" + std::to_string(bytes.size()) + " bytes)");
  }
  if (!bytes.starts_with(kHeader)) {
    if (bytes.starts_with(kHeaderWord)) {
      const std::string_view first = bytes.substr(0, bytes.find('\n'));
      return fail("unsupported format version in header " + quoted(first));
    }
    return fail("bad header: not a progress store file");
  }
  if (bytes.back() != '\n') return fail("truncated: the last line is cut off");

  // The checksum line is the last line; the header's newline guarantees a previous '\n'.
  const size_t last_start = bytes.rfind('\n', bytes.size() - 2) + 1;
  // For a file that is only the header, rfind finds no earlier newline, and npos + 1 wraps to 0,
  // which is caught here.
  if (last_start < kHeader.size()) return fail("truncated: no checksum line");
  const std::string_view last = bytes.substr(last_start, bytes.size() - 1 - last_start);
  if (!last.starts_with(kChecksumWord)) return fail("truncated: no checksum line at the end");
  const std::string_view hex = last.substr(kChecksumWord.size());
  uint32_t stored = 0;
  bool hex_ok = hex.size() == 8;
  for (char c : hex) {
    const int d = hex_lower_digit(c);
    hex_ok = hex_ok && d >= 0;
    // With a wrong length or a bad digit this number is meaningless, but hex_ok is then false and
    // it is never compared.
    stored = stored * 16 + static_cast<uint32_t>(d < 0 ? 0 : d);
  }
  if (!hex_ok) return fail("malformed checksum line " + quoted(last));
  const std::string_view body = bytes.substr(0, last_start);
  const uint32_t computed = crc32(body);
  if (stored != computed) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "checksum mismatch (the file says %08x, its content gives %08x)",
                  static_cast<unsigned>(stored), static_cast<unsigned>(computed));
    return fail(buf);
  }

  StoreDecodeResult result;
  std::string key;
  const std::string* previous = nullptr;
  size_t line_no = 1;
  for (size_t pos = kHeader.size(); pos < last_start;) {
    ++line_no;
    const size_t end = bytes.find('\n', pos);
    const std::string_view line = bytes.substr(pos, end - pos);
    pos = end + 1;
    // The first '=' is the separator, because one inside a key is written %3D. An empty key is
    // allowed: "=5" stores 5 under "".
    const size_t eq = line.find('=');
    if (eq == std::string_view::npos) {
      return fail(at_line(line_no) + "expected key=value, found " + quoted(line));
    }
    if (std::string message = decode_key(line.substr(0, eq), key); !message.empty()) {
      return fail(at_line(line_no) + message);
    }
    int32_t value = 0;
    if (std::string message = decode_value(line.substr(eq + 1), value); !message.empty()) {
      return fail(at_line(line_no) + message);
    }
    if (previous && key == *previous) {
      return fail(at_line(line_no) + "duplicate key " + quoted(line.substr(0, eq)));
    }
    if (previous && key < *previous) {
      return fail(at_line(line_no) + "key " + quoted(line.substr(0, eq)) + " is out of order");
    }
    // Keys arrive in ascending order, so the end is the right hint. The pointer stays valid
    // through later inserts because map nodes do not move, and key can be reused because the map
    // holds its own copy.
    previous = &result.values.emplace_hint(result.values.end(), key, value)->first;
  }
  result.ok = true;
  return result;
}

}  // namespace engine
