/*
 * Fills a WavInfo from a WAV file's headers, leaving the samples themselves unread. After a check
 * that the path is a regular file and a look at the 12-byte RIFF/WAVE header, the loop steps from
 * chunk to chunk until it has met both a format and a data chunk. Reads go through one lambda that
 * seeks first, so no step depends on where the last one left the stream. Problems end in a
 * DataError, so a WavInfo that is returned has a positive channel count, rate and frame size.
 */
#include "engine/audio/wav_info.h"

#include <array>
#include <fstream>
#include <string>
#include <system_error>

#include "engine/base/data_file.h"
#include "engine/base/error.h"

namespace engine {

namespace {

uint32_t u32(const unsigned char* p) {
  // Each byte is widened before its shift: as a plain int, a top byte of 0x80 or more would be
  // shifted into the sign bit. Bytes 44 AC 00 00 (hex) give 44100.
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
uint16_t u16(const unsigned char* p) {
  return uint16_t(p[0] | p[1] << 8);
}

constexpr uint16_t kPcm = 1;
constexpr uint16_t kFloat = 3;
constexpr uint16_t kExtensible = 0xFFFE;

}  // namespace

WavInfo read_wav_info(const std::filesystem::path& file) {
  const std::string name = file.string();
  // Only a regular file is opened: a named pipe would hold the game.
  if (FileRead probe = probe_regular_file(file); probe.status != FileRead::Status::kOk)
    throw DataError(name, "",
                    "cannot open the file: " + (probe.status == FileRead::Status::kMissing
                                                    ? std::string("no such file")
                                                    : probe.error));
  std::error_code ec;
  const uintmax_t size = std::filesystem::file_size(file, ec);
  std::ifstream in(file, std::ios::binary);
  if (ec || !in) throw DataError(name, "", "cannot open the file");

  // A read that comes up short sets the stream's fail state, so a file that shrinks after its size
  // was taken also ends in the DataError.
  auto read_at = [&](uintmax_t pos, unsigned char* out, size_t n) {
    in.seekg(std::streamoff(pos));
    in.read(reinterpret_cast<char*>(out), std::streamsize(n));
    if (!in) throw DataError(name, "", "cannot read the file");
  };

  std::array<unsigned char, 12> riff{};
  if (size < riff.size()) throw DataError(name, "", "not a WAV file (too short)");
  read_at(0, riff.data(), riff.size());
  if (std::string(reinterpret_cast<char*>(riff.data()), 4) != "RIFF" ||
      std::string(reinterpret_cast<char*>(riff.data() + 8), 4) != "WAVE")
    throw DataError(name, "", "not a WAV file (no RIFF/WAVE header)");

  WavInfo info;
  int& block_align = info.block_align;
  bool have_fmt = false, have_data = false;
  uint32_t data_bytes = 0;
  uintmax_t pos = 12;
  // Fewer than 8 bytes left cannot hold a chunk header and are ignored. Chunks after the second of
  // the two wanted ones are not looked at; a repeated format chunk before the data replaces the
  // earlier one.
  while (pos + 8 <= size && !(have_fmt && have_data)) {
    std::array<unsigned char, 8> head{};
    read_at(pos, head.data(), head.size());
    const std::string id(reinterpret_cast<char*>(head.data()), 4);
    const uint32_t len = u32(head.data() + 4);
    const uintmax_t body = pos + 8;
    // The sum is made in uintmax_t, so a length near 4 GiB does not wrap. The loop condition keeps
    // body within size, which keeps the subtraction in the message from going below zero.
    if (body + len > size)
      throw DataError(name, "",
                      "truncated: chunk \"" + id + "\" declares " + std::to_string(len) +
                          " bytes, " + std::to_string(size - body) + " are present");
    if (id == "fmt ") {
      if (len < 16) throw DataError(name, "", "format chunk is too short");
      std::array<unsigned char, 16> fmt{};
      read_at(body, fmt.data(), fmt.size());
      const uint16_t tag = u16(fmt.data());
      if (tag != kPcm && tag != kFloat && tag != kExtensible)
        throw DataError(
            name, "",
            "unsupported encoding " + std::to_string(tag) + " (expected PCM or float samples)");
      info.channels = u16(fmt.data() + 2);
      info.sample_rate = int(u32(fmt.data() + 4));
      block_align = u16(fmt.data() + 12);
      info.bits_per_sample = u16(fmt.data() + 14);
      info.float_samples = tag == kFloat;
      // The tag sits at bytes 24 and 25 of the chunk, hence the 26. A shorter extensible chunk
      // keeps float_samples false.
      if (tag == kExtensible && len >= 26) {  // the sub-format's first two bytes are its tag
        std::array<unsigned char, 2> sub{};
        read_at(body + 24, sub.data(), sub.size());
        info.float_samples = u16(sub.data()) == kFloat;
      }
      // A rate above 2147483647 has turned negative in the int conversion and is refused here. The
      // division by block_align after the loop relies on this check.
      if (info.channels <= 0 || info.sample_rate <= 0 || block_align <= 0)
        throw DataError(name, "", "format chunk has no channels, rate or frame size");
      have_fmt = true;
    } else if (id == "data") {
      data_bytes = len;
      info.data_offset = body;
      have_data = true;
    }
    // With body at 44 and a length of 5, the next chunk starts at 50, not 49.
    pos = body + len + (len & 1u);  // chunks are padded to an even size
  }
  if (!have_fmt) throw DataError(name, "", "no format chunk");
  if (!have_data) throw DataError(name, "", "no data chunk");
  // Whole frames only: 1003 bytes at 4 bytes a frame count as 250, and the last 3 bytes are
  // dropped.
  info.frames = data_bytes / uint32_t(block_align);
  return info;
}

}  // namespace engine
