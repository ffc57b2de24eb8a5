/*
 * Checks the WAV header reader and the clip lookup over a folder of sound files. The header tests
 * write generated bytes to a temporary folder, read them back by path, and compare the fields or
 * the text of the DataError. The clip test reads the shared log instead, so it has to clear that
 * log before the first lookup.
 */
#include "engine/audio/wav_info.h"

#include <gtest/gtest.h>

#include "audio_fixture.h"
#include "engine/audio/clip_library.h"
#include "engine/base/error.h"
#include "engine/base/log.h"

namespace {

using audio_test::put_u16;
using audio_test::put_u32;
using audio_test::wav_bytes;

TEST(WavInfo, LengthIsFramesOverRate) {
  struct Case {
    uint32_t frames, rate;
    uint16_t channels;
    double seconds;
  };
  // 22050 frames at 44100 per second last 0.5 s in stereo too, because a frame holds one sample
  // per channel. Zero frames must give 0 seconds, not an error.
  const Case cases[] = {{800, 8000, 1, 0.1}, {22050, 44100, 2, 0.5}, {0, 8000, 1, 0.0}};
  test::TempDir dir;
  for (const Case& c : cases) {
    auto file = dir.write("a.wav", wav_bytes(c.frames, c.rate, c.channels));
    engine::WavInfo w = engine::read_wav_info(file);
    EXPECT_EQ(w.frames, c.frames);
    EXPECT_EQ(w.sample_rate, int(c.rate));
    EXPECT_EQ(w.channels, c.channels);
    EXPECT_DOUBLE_EQ(w.seconds(), c.seconds);
  }
}

TEST(WavInfo, SkipsOtherChunksAndTheirPadding) {
  // An odd-sized chunk before "fmt " and "data": the reader must honour the pad byte.
  std::string plain = wav_bytes(400);
  // The first 12 bytes are the RIFF header, so LIST lands ahead of "fmt ". Its size says 3
  // although four bytes follow, as a pad byte is not counted.
  std::string s = plain.substr(0, 12) + "LIST";
  put_u32(s, 3);
  s += "abc";
  s += '\0';
  s += plain.substr(12);
  test::TempDir dir;
  EXPECT_EQ(engine::read_wav_info(dir.write("a.wav", s)).frames, 400u);
}

TEST(WavInfo, BadFilesNameTheFileAndTheFault) {
  const std::string good = wav_bytes(100);
  std::string adpcm = good;
  adpcm[20] = 2;  // format tag
  std::string no_fmt = "RIFF";
  // 12 is "WAVE", "data" and the data size, four bytes each.
  put_u32(no_fmt, 12);
  no_fmt += "WAVEdata";
  put_u32(no_fmt, 0);
  struct Case {
    const char* label;
    std::string bytes;
    const char* fault;
  };
  const Case cases[] = {
      {"empty", "", "not a WAV file"},
      {"other format", "RIFX" + good.substr(4), "not a WAV file"},
      {"truncated", good.substr(0, good.size() - 10), "truncated"},
      {"no format chunk", no_fmt, "no format chunk"},
      {"compressed", adpcm, "unsupported encoding"},
  };
  test::TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    auto file = dir.write("bad.wav", c.bytes);
    try {
      engine::read_wav_info(file);
      ADD_FAILURE() << "no error";
    } catch (const engine::DataError& e) {
      EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << e.what();
    }
  }
}

TEST(ClipLibrary, AMissingClipIsReportedOnceWithItsFile) {
  test::TempDir dir;
  engine::clear_log_lines();
  engine::ClipLibrary clips(dir.path());
  EXPECT_EQ(clips.get("Nope"), nullptr);
  EXPECT_EQ(clips.get("Nope"), nullptr);
  ASSERT_EQ(engine::log_lines().size(), 1u);
  EXPECT_NE(engine::log_lines()[0].find((dir.path() / "Nope.wav").string()), std::string::npos);
  // Names stay inside the sounds folder.
  dir.write("secret.wav", wav_bytes(10));
  // The file exists one level above this folder, so null means the name was refused.
  engine::ClipLibrary nested(dir.path() / "sounds");
  EXPECT_EQ(nested.get("../secret"), nullptr);
}

}  // namespace
