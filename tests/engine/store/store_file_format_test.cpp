/*
 * Checks the store's text format in memory: values go through encode_store_file(), bytes through
 * decode_store_file(), and the two must agree exactly. Bad input is either encoder output that was
 * cut or altered, or text written by hand. Hand-written text passed through sealed() gets a
 * correct checksum, so it is refused for its content and not for its checksum. A refusal must come
 * with a reason.
 */
#include "engine/store/store_file_format.h"

#include <gtest/gtest.h>

#include <climits>

#include "engine/store/store_test_files.h"

namespace engine {
namespace {

using store_test::sealed;

// The keys cover what a line-based format can trip over: an empty key, the characters = and %
// along with a space and a newline, all 256 byte values including NUL, and UTF-8 text. The values
// include both int32 limits.
StoreValues sample_values() {
  std::string every_byte;
  // The counter is an int because a char could not count to 256.
  for (int c = 0; c < 256; ++c) every_byte += static_cast<char>(c);
  return {{"", 7},
          {"CurrentPlayerScore", -120},
          {"a=b%c d\ne", 1},
          {every_byte, INT32_MIN},
          {"PlayerCurrentLives", INT32_MAX},
          {"\xC3\xA9toile", 0}};
}

TEST(StoreFileFormat, RoundTripsAnyKeyAndTheWholeIntRange) {
  for (const StoreValues& values : {StoreValues{}, sample_values()}) {
    const std::string bytes = encode_store_file(values);
    const StoreDecodeResult decoded = decode_store_file(bytes);
    ASSERT_TRUE(decoded.ok) << decoded.error;
    EXPECT_EQ(decoded.values, values);
    // Encoding the decoded values gives the same bytes again, so a set of values has one text
    // form.
    EXPECT_EQ(encode_store_file(decoded.values), bytes);
  }
}

TEST(StoreFileFormat, IsReadableTextWithHeaderAndChecksumLine) {
  const std::string bytes = encode_store_file({{"PlayerCurrentLives", 3}, {"a b", -1}});
  // The space is written as %20, and the capital P sorts before the small a by byte value.
  // sealed() computes the checksum with the engine's own crc32, so this pins the layout and not
  // the algorithm.
  EXPECT_EQ(bytes, sealed("orbit-hop-store 1\nPlayerCurrentLives=3\na%20b=-1\n"));
}

// Whatever part of a file a crash or a bad disk leaves, it must never decode.
TEST(StoreFileFormat, RejectsEveryTruncationAndEverySingleBitFlip) {
  const std::string good = encode_store_file({{"k", 12}, {"PlayerMaxHealth", -5}});
  // The longest prefix lacks only the final newline, and even that one must be refused.
  for (size_t size = 0; size < good.size(); ++size) {
    const StoreDecodeResult r = decode_store_file(good.substr(0, size));
    EXPECT_FALSE(r.ok) << "prefix of " << size << " bytes accepted";
    EXPECT_FALSE(r.error.empty());
  }
  for (size_t i = 0; i < good.size(); ++i) {
    for (int bit = 0; bit < 8; ++bit) {
      std::string damaged = good;
      // The checksum line is flipped too. Where it has a hex letter, flipping bit 5 only changes
      // the letter's case, so capital hex digits have to be refused as well.
      damaged[i] = static_cast<char>(damaged[i] ^ (1 << bit));
      const StoreDecodeResult r = decode_store_file(damaged);
      EXPECT_FALSE(r.ok) << "bit " << bit << " of byte " << i << " flipped, accepted";
      EXPECT_FALSE(r.error.empty());
    }
  }
}

struct RejectCase {
  const char* name;
  // A std::string and not a char pointer, because the zero-filled case is made of NUL bytes.
  std::string bytes;
  const char* error_part;  // the message must say what is wrong
};

TEST(StoreFileFormat, RejectsDamagedOrMalformedFilesWithAReason) {
  const std::string h = "orbit-hop-store 1\n";
  const std::string good = encode_store_file({{"k", 1}});
  std::string flipped = good;
  // The header is 18 bytes long, so index 20 is the digit after the key and the equals sign. The
  // checksum line keeps its old value.
  flipped[h.size() + 2] = '7';  // "k=1" becomes "k=7"
  // Many of these are other spellings of a valid entry, such as 007, -0 or %41 for a plain A;
  // accepting them would give one set of values several texts. 4294967297 is 2^32 + 1, which a
  // parser that cuts to 32 bits would read as 1. The \x7F stands in a literal of its own because
  // the E after it would be taken as another hex digit.
  const RejectCase cases[] = {
      {"empty", "", "empty"},
      {"zero-filled", std::string(good.size(), '\0'), "zero"},
      {"garbage",
       "\x7F"
       "ELF\x02\x01\x01 not a store at all\n",
       "header"},
      {"other version", sealed("orbit-hop-store 2\nk=1\n"), "version"},
      {"no final newline", good.substr(0, good.size() - 1), "truncated"},
      {"no checksum line", h + "k=1\n", "checksum"},
      {"bad checksum", flipped, "checksum mismatch"},
      {"checksum not hex", h + "k=1\ncrc32 0000000g\n", "checksum"},
      {"above int32", sealed(h + "k=2147483648\n"), "32-bit"},
      {"below int32", sealed(h + "k=-2147483649\n"), "32-bit"},
      {"would wrap to 1", sealed(h + "k=4294967297\n"), "32-bit"},
      {"huge", sealed(h + "k=99999999999999999999999\n"), "32-bit"},
      {"duplicate key", sealed(h + "k=1\nk=2\n"), "duplicate"},
      {"duplicate by escape", sealed(h + "a%20=1\na%20=1\n"), "duplicate"},
      {"keys out of order", sealed(h + "b=1\na=2\n"), "order"},
      {"no equals sign", sealed(h + "k 1\n"), "key=value"},
      {"empty value", sealed(h + "k=\n"), "number"},
      {"plus sign", sealed(h + "k=+5\n"), "number"},
      {"decimal point", sealed(h + "k=1.5\n"), "number"},
      {"leading zero", sealed(h + "k=007\n"), "plain"},
      {"minus zero", sealed(h + "k=-0\n"), "plain"},
      {"carriage return", sealed(h + "k=1\r\n"), "number"},
      {"raw space in key", sealed(h + "a b=1\n"), "unescaped"},
      {"raw high byte in key", sealed(h + "\xC3\xA9=1\n"), "unescaped"},
      {"short escape", sealed(h + "a%4=1\n"), "escape"},
      {"lowercase escape", sealed(h + "a%3d=1\n"), "escape"},
      {"needless escape", sealed(h + "%41=1\n"), "escape"},
      {"blank line", sealed(h + "\n"), "key=value"},
  };
  for (const RejectCase& c : cases) {
    const StoreDecodeResult r = decode_store_file(c.bytes);
    EXPECT_FALSE(r.ok) << c.name;
    EXPECT_NE(r.error.find(c.error_part), std::string::npos) << c.name << ": " << r.error;
    // A refused file yields no values at all, so a caller cannot go on with the lines read before
    // the error.
    EXPECT_TRUE(r.values.empty()) << c.name;
  }
}

// The counterpart of the two limit cases above, each one step further out. The lower limit has no
// positive int32 twin, so a parser that reads the digits into an int and then negates would fail
// here.
TEST(StoreFileFormat, AcceptsTheInt32Limits) {
  const StoreDecodeResult r =
      decode_store_file(sealed("orbit-hop-store 1\nhi=2147483647\nlo=-2147483648\n"));
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.values, (StoreValues{{"hi", INT32_MAX}, {"lo", INT32_MIN}}));
}

TEST(StoreFileFormat, ErrorsNameTheLine) {
  const StoreDecodeResult r = decode_store_file(sealed("orbit-hop-store 1\na=1\nb=x\n"));
  EXPECT_NE(r.error.find("line 3"), std::string::npos) << r.error;
}

}  // namespace
}  // namespace engine
