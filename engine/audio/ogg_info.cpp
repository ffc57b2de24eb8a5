#include "engine/audio/ogg_info.h"

#include <algorithm>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "engine/base/error.h"

namespace engine {

namespace {

constexpr size_t kPageHeader = 27;  // up to and including the segment count
constexpr unsigned char kEndOfStream = 4;
// A page holds at most 255 segments of 255 bytes: the last page starts within this many bytes
// of the end.
constexpr size_t kLongestPage = kPageHeader + 255 + 255 * 255;

uint32_t u32(const unsigned char* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

uint64_t u64(const unsigned char* p) {
  return uint64_t(u32(p)) | uint64_t(u32(p + 4)) << 32;
}

bool capture_at(const std::vector<unsigned char>& b, size_t pos) {
  return pos + 4 <= b.size() && b[pos] == 'O' && b[pos + 1] == 'g' && b[pos + 2] == 'g' &&
         b[pos + 3] == 'S';
}

// The length of the page at pos, or 0 when its header does not fit in b.
size_t page_length(const std::vector<unsigned char>& b, size_t pos) {
  if (pos + kPageHeader > b.size()) return 0;
  const size_t segments = b[pos + 26];
  if (pos + kPageHeader + segments > b.size()) return 0;
  size_t body = 0;
  for (size_t i = 0; i < segments; ++i) body += b[pos + kPageHeader + i];
  return kPageHeader + segments + body;
}

}  // namespace

OggInfo read_ogg_info(const std::filesystem::path& file) {
  const std::string name = file.string();
  std::error_code ec;
  const uintmax_t size = std::filesystem::file_size(file, ec);
  std::ifstream in(file, std::ios::binary);
  if (ec || !in) throw DataError(name, "", "cannot open the file");
  auto read = [&](uintmax_t pos, size_t n) {
    std::vector<unsigned char> b(n);
    in.seekg(std::streamoff(pos));
    in.read(reinterpret_cast<char*>(b.data()), std::streamsize(n));
    if (!in) throw DataError(name, "", "cannot read the file");
    return b;
  };

  // The first page carries the identification header: 1, "vorbis", version, channels, rate.
  const std::vector<unsigned char> head = read(0, size_t(std::min<uintmax_t>(size, 512)));
  if (!capture_at(head, 0)) throw DataError(name, "", "not an Ogg file (no \"OggS\" page)");
  const size_t first = page_length(head, 0);
  const size_t packet = first ? kPageHeader + head[26] : 0;
  if (!first || packet + 16 > head.size() || head[packet] != 1 ||
      std::string(reinterpret_cast<const char*>(head.data() + packet + 1), 6) != "vorbis")
    throw DataError(name, "", "not an Ogg Vorbis file (no Vorbis header on the first page)");
  OggInfo info;
  info.channels = head[packet + 11];
  info.sample_rate = int(u32(head.data() + packet + 12));
  if (info.channels <= 0 || info.sample_rate <= 0)
    throw DataError(name, "", "the Vorbis header has no channels or rate");

  // The last page is the last capture pattern whose page ends exactly at the end of the file.
  const uintmax_t tail_start = size > kLongestPage ? size - kLongestPage : 0;
  const std::vector<unsigned char> tail = read(tail_start, size_t(size - tail_start));
  for (size_t pos = tail.size() >= 4 ? tail.size() - 4 : 0;; --pos) {
    if (capture_at(tail, pos) && pos + page_length(tail, pos) == tail.size() &&
        page_length(tail, pos) > 0) {
      if (!(tail[pos + 5] & kEndOfStream))
        throw DataError(name, "", "truncated: the last page does not end the stream");
      info.frames = u64(tail.data() + pos + 6);
      if (info.frames == ~uint64_t(0))  // "no packet ends on this page"
        throw DataError(name, "", "truncated: the last page ends no packet");
      return info;
    }
    if (pos == 0) break;
  }
  throw DataError(name, "", "truncated: the last page is incomplete");
}

}  // namespace engine
