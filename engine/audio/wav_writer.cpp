/*
 * Streams stereo samples into a WAV file whose lengths are unknown until the end. The constructor
 * writes a 44-byte header with a data length of zero, write appends behind it, and finish seeks
 * back and overwrites the header with the real lengths. A failed write sets a flag that turns
 * later writes into no-ops and makes finish throw. Only finish reports such failures: the
 * destructor just closes the file, leaving the zero length in place.
 */
#include "engine/audio/wav_writer.h"

#include <array>
#include <string>

#include "engine/base/error.h"

namespace engine {

namespace {

void put16(unsigned char* p, uint32_t v) {
  p[0] = uint8_t(v);
  p[1] = uint8_t(v >> 8);
}
void put32(unsigned char* p, uint32_t v) {
  put16(p, v & 0xffff);
  put16(p + 2, v >> 16);
}

// The header stores 36 + data_bytes, so this many data bytes bring that field to exactly
// 0xFFFFFFFF.
constexpr uint64_t kLargest = 0xFFFFFFFFull - 36;  // a RIFF file counts its size in 32 bits

std::array<unsigned char, 44> header(int rate, uint32_t data_bytes) {
  std::array<unsigned char, 44> h{};
  auto at = [&](size_t i, const char* four) {
    for (int k = 0; k < 4; ++k) h[i + size_t(k)] = uint8_t(four[k]);
  };
  at(0, "RIFF");
  put32(&h[4], 36 + data_bytes);
  at(8, "WAVE");
  at(12, "fmt ");
  put32(&h[16], 16);
  put16(&h[20], 1);  // PCM
  put16(&h[22], 2);  // stereo
  put32(&h[24], uint32_t(rate));
  put32(&h[28], uint32_t(rate) * 4);
  put16(&h[32], 4);   // bytes a frame
  put16(&h[34], 16);  // bits a sample
  at(36, "data");
  put32(&h[40], data_bytes);
  return h;
}

}  // namespace

WavWriter::WavWriter(const std::filesystem::path& file, int rate) : path_(file) {
  file_ = std::fopen(file.string().c_str(), "wb");
  if (!file_) throw DataError(file.string(), "", "cannot write the audio file");
  const auto h = header(rate, 0);
  failed_ = std::fwrite(h.data(), 1, h.size(), file_) != h.size();
  rate_ = rate;
}

WavWriter::~WavWriter() {
  if (file_) std::fclose(file_);
}

void WavWriter::write(const int16_t* stereo, size_t frames) {
  if (!file_ || failed_) return;
  unsigned char buf[4096];
  size_t at = 0;
  for (size_t i = 0; i < 2 * frames; ++i) {
    put16(buf + at, uint16_t(stereo[i]));  // little-endian whatever the machine
    at += 2;
    // The buffer size is even and at grows by 2, so the buffer fills exactly. 1500 frames make
    // 6000 bytes, written as 4096 and then 1904 at the last sample.
    if (at == sizeof buf || i + 1 == 2 * frames) {
      failed_ = failed_ || std::fwrite(buf, 1, at, file_) != at;
      at = 0;
    }
  }
  bytes_ += 4 * uint64_t(frames);
}

void WavWriter::finish() {
  if (!file_) return;
  const bool too_long = bytes_ > kLargest;
  const auto h = header(rate_, uint32_t(too_long ? kLargest : bytes_));
  bool ok = !failed_ && std::fseek(file_, 0, SEEK_SET) == 0 &&
            std::fwrite(h.data(), 1, h.size(), file_) == h.size();
  // fclose stands first so that the file is closed even after a failure; it also flushes, so a
  // full disk may show only here. Clearing file_ afterwards keeps the destructor from closing it
  // twice.
  ok = std::fclose(file_) == 0 && ok;
  file_ = nullptr;
  if (too_long) throw DataError(path_.string(), "", "the audio is longer than a WAV file can hold");
  if (!ok) throw DataError(path_.string(), "", "cannot write the audio file");
}

}  // namespace engine
