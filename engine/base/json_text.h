#pragma once
// Reading JSON data files: one place that refuses hostile nesting before parsing and turns
// every parser complaint (syntax, truncation, numbers too large) into a DataError.

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {

// Deepest nesting of arrays and objects accepted; deeper input is refused before parsing, so
// a hostile file cannot exhaust the stack.
constexpr int kMaxJsonDepth = 128;

// Parses text (comments allowed). Throws DataError naming file.
nlohmann::json parse_json_text(std::string_view text, const std::string& file);

// The two halves of parse_json_text, for a reader that runs the parser its own way: the nesting
// check before parsing, and a parser's complaint as a DataError worded the same.
void check_json_depth(std::string_view text, const std::string& file);
[[noreturn]] void throw_malformed_json(const nlohmann::json::exception& e, const std::string& file);

}  // namespace engine
