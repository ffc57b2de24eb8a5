/*
 * Converts between text and floating-point numbers by one of two routes, chosen at compile time.
 * Where __cpp_lib_to_chars is defined, parse_number and shortest_text use from_chars and to_chars;
 * elsewhere they forward to the _c versions, which are compiled in both cases. On either route a
 * failed parse returns false and leaves the caller's value untouched.
 */
#include "engine/base/number_text.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace engine {
namespace {

// What from_chars refuses that strtod takes: leading space or '+', and hex ("0x1p3").
bool plain_decimal(std::string_view text) {
  if (text.empty() || text.front() == '+' || text.front() == ' ' || text.front() == '\t' ||
      text.front() == '\n' || text.front() == '\r' || text.front() == '\f' || text.front() == '\v')
    return false;
  return text.find_first_of("xX") == std::string_view::npos;
}

template <typename T, typename Parse>
bool parse_with_c(std::string_view text, T& value, Parse parse) {
  if (!plain_decimal(text)) return false;
  const std::string copy(text);  // strto* wants the terminating zero
  char* end = nullptr;
  // strtof and strtod set errno on a range error but do not clear it on success, so an old ERANGE
  // would otherwise refuse a good number.
  errno = 0;
  const T v = parse(copy.c_str(), &end);
  // The end must be reached: "12abc" stops after 2 of its 5 characters and is refused.
  if (errno == ERANGE || end != copy.c_str() + copy.size()) return false;
  value = v;
  return true;
}

#if defined(__cpp_lib_to_chars)
template <typename T>
bool parse_with_from_chars(std::string_view text, T& value) {
  T v{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // from_chars also succeeds on a mere prefix, so the end is compared as well: "1.5 " stops one
  // character short.
  if (ec != std::errc() || end != text.data() + text.size()) return false;
  value = v;
  return true;
}
#endif

}  // namespace

bool parse_number_c(std::string_view text, float& value) {
  // strtof rounds straight to float; going through strtod and narrowing would round twice and
  // could land on a neighbouring value.
  return parse_with_c(text, value, [](const char* s, char** end) { return std::strtof(s, end); });
}

bool parse_number_c(std::string_view text, double& value) {
  return parse_with_c(text, value, [](const char* s, char** end) { return std::strtod(s, end); });
}

std::string shortest_text_c(float value) {
  char buf[32];
  // Nine significant digits always read back exactly; fewer often do.
  for (int digits = 1; digits <= 9; ++digits) {
    std::snprintf(buf, sizeof buf, "%.*g", digits, static_cast<double>(value));
    // 0.1f stops at one digit, since "0.1" reads back as the same float. NaN equals nothing,
    // itself included, so value != value ends the loop for it on the first pass.
    if (std::strtof(buf, nullptr) == value || value != value) break;
  }
  return buf;
}

#if defined(__cpp_lib_to_chars)

bool parse_number(std::string_view text, float& value) {
  return parse_with_from_chars(text, value);
}

bool parse_number(std::string_view text, double& value) {
  return parse_with_from_chars(text, value);
}

std::string shortest_text(float value) {
  char buf[32];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  // If to_chars reported an error, the range would be empty and so would the string.
  return std::string(buf, ec == std::errc() ? end : buf);
}

#else

bool parse_number(std::string_view text, float& value) {
  return parse_number_c(text, value);
}

bool parse_number(std::string_view text, double& value) {
  return parse_number_c(text, value);
}

std::string shortest_text(float value) {
  return shortest_text_c(value);
}

#endif

}  // namespace engine
