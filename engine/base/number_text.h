#pragma once
// Decimal numbers read from and written to text, the same on every standard library: where
// std::from_chars and std::to_chars handle floating point they are used; where they do not
// (libc++ 13, which the browser build uses), the C library's strtod and snprintf stand in.

#include <string>
#include <string_view>

namespace engine {

// The whole of text as a number in from_chars' form (no leading '+' or space, no hex); false
// when anything is left over or the value is out of range.
bool parse_number(std::string_view text, float& value);
bool parse_number(std::string_view text, double& value);

// The shortest text that reads back as exactly value.
std::string shortest_text(float value);

// The C library's versions of the above, used where the standard library has no floating-point
// from_chars or to_chars; declared here so that tests can hold them to the same results.
bool parse_number_c(std::string_view text, float& value);
bool parse_number_c(std::string_view text, double& value);
std::string shortest_text_c(float value);

}  // namespace engine
