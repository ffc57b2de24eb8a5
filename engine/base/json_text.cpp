/*
 * Parses JSON text in two steps: a character scan that bounds the nesting, then nlohmann's parser,
 * whose exceptions are reworded as a DataError naming the file.
 */
#include "engine/base/json_text.h"

#include "engine/base/error.h"

namespace engine {

void check_json_depth(std::string_view text, const std::string& file) {
  int depth = 0;
  bool in_string = false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (in_string) {
      // Skips the escaped character, so the quote in \" does not end the string. Brackets inside
      // strings are not counted.
      if (c == '\\')
        ++i;
      else if (c == '"')
        in_string = false;
      continue;
    }
    if (c == '"') {
      in_string = true;
    } else if (c == '[' || c == '{') {
      // The 128th open level passes and the 129th throws.
      if (++depth > kMaxJsonDepth)
        throw DataError(file, "",
                        "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
}

void throw_malformed_json(const nlohmann::json::exception& e, const std::string& file) {
  std::string what = e.what();
  // The library's messages start with a bracketed id such as [json.exception.parse_error.101]; the
  // text after it is kept, or the whole message if there is none.
  auto pos = what.find("] ");
  throw DataError(
      file, "",
      "malformed JSON (" + (pos == std::string::npos ? what : what.substr(pos + 2)) + ")");
}

nlohmann::json parse_json_text(std::string_view text, const std::string& file) {
  check_json_depth(text, file);
  try {
    return nlohmann::json::parse(text.begin(), text.end(), nullptr, true, true);
  } catch (const nlohmann::json::exception& e) {
    throw_malformed_json(e, file);
  }
}

}  // namespace engine
