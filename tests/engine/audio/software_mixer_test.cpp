// The software mixer on made-up clips: a ramp of values that says which frame of the clip was
// heard, so a skipped or repeated frame shows, and gains that must never jump.
#include "engine/audio/software_mixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using engine::SoftwareMixer;
constexpr int kRamp = SoftwareMixer::kRampFrames;

// Frame i of the clip is (i + 1) / 1e6 on the left and its negation on the right.
class Ramp : public engine::PcmReader {
 public:
  explicit Ramp(size_t length) : length_(length) {}
  size_t read(float* out, size_t frames) override {
    size_t n = 0;
    for (; n < frames && at_ < length_; ++n, ++at_) {
      out[2 * n] = float(at_ + 1) / 1e6f;
      out[2 * n + 1] = -out[2 * n];
    }
    return n;
  }
  bool rewind() override {
    at_ = 0;
    return true;
  }

 private:
  size_t length_, at_ = 0;
};

// A constant value, for levels.
class Steady : public engine::PcmReader {
 public:
  explicit Steady(float value, size_t length = ~size_t(0)) : value_(value), left_(length) {}
  size_t read(float* out, size_t frames) override {
    const size_t n = std::min(frames, left_);
    for (size_t i = 0; i < 2 * n; ++i) out[i] = value_;
    left_ -= n;
    return n;
  }
  bool rewind() override { return false; }

 private:
  float value_;
  size_t left_;
};

std::vector<float> render(SoftwareMixer& m, size_t frames) {
  std::vector<float> out(2 * frames);
  m.render(out.data(), frames);
  return out;
}

// Which frame of a Ramp clip a rendered value at full gain is.
long ramp_frame(float v) {
  return std::lround(double(v) * 1e6) - 1;
}

TEST(SoftwareMixer, PlaysTheClipTimesItsGainThenForgetsIt) {
  SoftwareMixer m;
  m.start(1, std::make_unique<Steady>(0.5f, 1000), 0.5f, false);
  m.start(2, std::make_unique<Steady>(0.25f, 500), 1.0f, false);
  const std::vector<float> out = render(m, 1200);
  EXPECT_FLOAT_EQ(out[0], 0.5f);         // both voices
  EXPECT_FLOAT_EQ(out[2 * 600], 0.25f);  // the second has ended
  EXPECT_FLOAT_EQ(out[2 * 1100 + 1], 0.0f);
  EXPECT_EQ(m.voice_count(), 0u);
}

TEST(SoftwareMixer, ChangesOfGainPauseAndStopGlideWithoutAJump) {
  struct Case {
    const char* what;
    void (*act)(SoftwareMixer&);
    float end;     // the level once the glide is over
    bool remains;  // the voice is still there afterwards
  };
  const Case cases[] = {
      {"gain", [](SoftwareMixer& m) { m.set_gain(1, 0.2f); }, 0.2f, true},
      {"pause", [](SoftwareMixer& m) { m.set_paused(1, true); }, 0.0f, true},
      {"stop", [](SoftwareMixer& m) { m.stop(1); }, 0.0f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SoftwareMixer m;
    m.start(1, std::make_unique<Steady>(1.0f), 1.0f, false);
    render(m, 100);
    c.act(m);
    const std::vector<float> out = render(m, kRamp + 50);
    float largest = std::fabs(out[0] - 1.0f);
    for (size_t i = 1; i < out.size() / 2; ++i)
      largest = std::max(largest, std::fabs(out[2 * i] - out[2 * (i - 1)]));
    EXPECT_LE(largest, (1.0f - c.end) / kRamp * 1.01f);
    EXPECT_NEAR(out[2 * kRamp], c.end, 1e-5f);
    EXPECT_EQ(m.has(1), c.remains);
  }
}

TEST(SoftwareMixer, APausedVoiceResumesAtTheFrameWhereItWentQuiet) {
  SoftwareMixer m;
  m.start(1, std::make_unique<Ramp>(100000), 1.0f, false);
  render(m, 1000);  // frames 0 to 999
  m.set_paused(1, true);
  std::vector<float> out = render(m, 3000);  // fades out over kRamp frames, then holds
  EXPECT_EQ(out[2 * (kRamp + 10)], 0.0f);
  m.set_paused(1, false);
  out = render(m, 2 * kRamp);
  // The fade in starts on the frame after the last one the fade out read.
  const float gain_first = 1.0f / kRamp;
  EXPECT_EQ(ramp_frame(out[0] / gain_first), 1000 + kRamp);
  EXPECT_EQ(ramp_frame(out[2 * (kRamp + 5)]), 1000 + kRamp + kRamp + 5);
}

TEST(SoftwareMixer, ALoopComesRoundWithoutAGapAndAnEndlessEmptyClipEnds) {
  SoftwareMixer m;
  m.start(1, std::make_unique<Ramp>(100), 1.0f, true);
  const std::vector<float> out = render(m, 1050);
  for (size_t f = 0; f < 1050; f += 37) EXPECT_EQ(ramp_frame(out[2 * f]), long(f % 100)) << f;
  EXPECT_TRUE(m.has(1));

  m.start(2, std::make_unique<Ramp>(0), 1.0f, true);
  render(m, 10);
  EXPECT_FALSE(m.has(2));
}

}  // namespace
