// Numbers in text: the C library's reading and writing, which the browser build uses, must
// give what the standard library's from_chars and to_chars give on the desktop.

#include "engine/base/number_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace {

// Texts that are accepted and texts that are refused, with no answer written beside them:
// from_chars gives it. Several are places where strtof and from_chars differ, such as a leading
// space, a leading plus and 0x10. 1e39 is too large for a float but not for a double, while 1e400
// is too large for both.
const char* const kTexts[] = {
    "0",    "1",    "-1",   "0.5",   "-0.25", ".5",    "1.",    "1e3",   "1E-3", "-0",
    "0.1",  "1e38", "1e39", "1e-50", "inf",   "-inf",  "nan",   "",      "+1",   " 1",
    "1 ",   "0x10", "1e",   "--1",   "abc",   "1.5.2", "60",    "30.5",  "1000", "0.016666668",
    "5e-1", "-.75", "1,5",  "1e+2",  "\t2",   "2\n",   "1e400", "-1e400"};

TEST(NumberText, TheCLibraryReadsFloatsAsFromCharsDoes) {
  for (const char* text : kTexts) {
    // Both start at 7, a value that none of the texts spells, so a write on a refused text shows.
    float want = 7, got = 7;
    const bool want_ok = engine::parse_number(text, want);
    const bool got_ok = engine::parse_number_c(text, got);
    EXPECT_EQ(got_ok, want_ok) << '"' << text << '"';
    if (want_ok && got_ok) {
      // NaN is not equal to itself, so it needs a check of its own.
      if (std::isnan(want)) {
        EXPECT_TRUE(std::isnan(got)) << text;
      } else {
        EXPECT_EQ(got, want) << text;
        // -0 equals 0 in a comparison, so only the sign bit tells them apart.
        EXPECT_EQ(std::signbit(got), std::signbit(want)) << text;
      }
    }
    if (!got_ok) {
      EXPECT_EQ(got, 7) << "a refused text leaves the value alone: " << text;
    }
  }
}

TEST(NumberText, TheCLibraryReadsDoublesAsFromCharsDoes) {
  for (const char* text : kTexts) {
    double want = 7, got = 7;
    const bool want_ok = engine::parse_number(text, want);
    const bool got_ok = engine::parse_number_c(text, got);
    EXPECT_EQ(got_ok, want_ok) << '"' << text << '"';
    if (want_ok && got_ok && !std::isnan(want)) {
      EXPECT_EQ(got, want) << text;
    }
  }
}

TEST(NumberText, ShortestTextReadsBackExactlyWithNoMoreDigitsThanToChars) {
  const float values[] = {0.0f,
                          -0.0f,
                          1.0f,
                          -1.0f,
                          0.5f,
                          0.1f,
                          1.0f / 3.0f,
                          -0.75f,
                          100000.0f,
                          123456.0f,
                          0.0001f,
                          3.14159265f,
                          1e-30f,
                          std::numeric_limits<float>::max(),
                          std::numeric_limits<float>::denorm_min(),
                          std::numeric_limits<float>::infinity()};
  // Counts significant digits whatever the notation: the exponent, sign, point and outer zeros are
  // dropped, so 100000 and 1e+05 both count as 1.
  const auto digits = [](const std::string& s) {
    std::string mantissa = s.substr(0, s.find_first_of("eE"));
    std::string d;
    for (char c : mantissa)
      if (c >= '0' && c <= '9') d += c;
    // For zero no other digit is found; the min turns npos into the length, everything goes and
    // the count is 0.
    d.erase(0, std::min(d.find_first_not_of('0'), d.size()));
    while (!d.empty() && d.back() == '0') d.pop_back();
    return d.size();
  };
  for (float v : values) {
    const std::string c_text = engine::shortest_text_c(v);
    const std::string std_text = engine::shortest_text(v);
    float back = 0;
    ASSERT_TRUE(engine::parse_number(c_text, back)) << c_text;
    EXPECT_EQ(back, v) << c_text;
    EXPECT_EQ(std::signbit(back), std::signbit(v)) << c_text;
    // The two may choose different notations, so digits are compared and not the texts themselves.
    EXPECT_LE(digits(c_text), digits(std_text)) << c_text << " against " << std_text;
  }
  EXPECT_EQ(engine::shortest_text_c(0.5f), "0.5");
  EXPECT_EQ(engine::shortest_text_c(-1.0f), "-1");
  // Only the meaning is checked, since NaN has more than one spelling.
  EXPECT_TRUE(std::isnan(std::strtof(engine::shortest_text_c(std::nanf("")).c_str(), nullptr)));
}

}  // namespace
