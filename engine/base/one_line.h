#pragma once
// Messages are one line each: text that comes from data (a layer's name, a file name) may hold
// line breaks or other control characters, which are shown escaped instead ("a\nb" as a\nb).

#include <string>
#include <string_view>

namespace engine {

inline std::string one_line(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  static const char kHex[] = "0123456789abcdef";
  for (char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (u >= 0x20 && u != 0x7f) {
      out += c;
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else {
      out += "\\x";
      out += kHex[u >> 4];
      out += kHex[u & 15];
    }
  }
  return out;
}

}  // namespace engine
