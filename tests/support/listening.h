#pragma once
// Listening to what the mixer made, for the tests that hear things: levels in decibels over a
// stretch of frames, where two recordings first differ, the largest jump between neighbouring
// samples (a click), and a rough profile of what a piece sounds like (octave bands, keys).
//
//   const std::vector<float> mix = engine::decode_wav(dir / "run.wav");  // stereo frames
//   EXPECT_GT(test::rms_db(mix, frames(mix) - 8 * 44100), -35);
//
// Samples are interleaved stereo floats (left, right), as engine::PcmReader gives them.
// Header-only so that every test program can use it without build changes.

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <cstddef>
#include <numbers>
#include <vector>

namespace test {

inline size_t frames(const std::vector<float>& stereo) {
  return stereo.size() / 2;
}

// RMS level of both channels over [first, first + count) frames (to the end by default), in
// dB below full scale; -200 for silence.
inline double rms_db(const std::vector<float>& stereo, size_t first = 0,
                     size_t count = ~size_t(0)) {
  const size_t end = std::min(frames(stereo), count == ~size_t(0) ? ~size_t(0) : first + count);
  double sum = 0;
  size_t n = 0;
  for (size_t i = 2 * first; i < 2 * end; ++i, ++n) sum += double(stereo[i]) * stereo[i];
  if (n == 0 || sum == 0) return -200;
  return 10 * std::log10(sum / double(n));
}

// The largest absolute sample of both channels, in dB below full scale (-200 for silence).
inline double peak_db(const std::vector<float>& stereo, size_t first = 0,
                      size_t count = ~size_t(0)) {
  const size_t end = std::min(frames(stereo), count == ~size_t(0) ? ~size_t(0) : first + count);
  float top = 0;
  for (size_t i = 2 * first; i < 2 * end; ++i) top = std::max(top, std::fabs(stereo[i]));
  return top > 0 ? 20 * std::log10(double(top)) : -200;
}

// The first frame at which two recordings differ (the shorter one's length when one is a
// prefix of the other).
inline size_t first_difference(const std::vector<float>& a, const std::vector<float>& b) {
  const size_t n = std::min(frames(a), frames(b));
  for (size_t f = 0; f < n; ++f)
    if (a[2 * f] != b[2 * f] || a[2 * f + 1] != b[2 * f + 1]) return f;
  return n;
}

// The largest change between neighbouring frames of either channel over [first, end).
inline float largest_step(const std::vector<float>& stereo, size_t first = 0,
                          size_t end = ~size_t(0)) {
  end = std::min(end, frames(stereo));
  float top = 0;
  for (size_t f = first + 1; f < end; ++f)
    for (int c = 0; c < 2; ++c)
      top = std::max(top, std::fabs(stereo[2 * f + c] - stereo[2 * (f - 1) + c]));
  return top;
}

// What a recording sounds like, roughly: the energy of the mono mix in ten octave bands from
// 31 Hz to 16 kHz (dB under the loudest band), and how it falls on the twelve pitch classes from
// 65 Hz to 2 kHz (C first; a unit vector), over 64 windows of 8192 frames spread through it.
struct Profile {
  std::array<double, 10> bands{};
  std::array<double, 12> pitch_classes{};
};

inline Profile profile(const std::vector<float>& stereo, int rate = 44100) {
  constexpr size_t kWindow = 8192;
  Profile p;
  const size_t n = frames(stereo);
  if (n < kWindow) return p;
  const size_t windows = std::min<size_t>(64, n / kWindow);
  std::vector<std::complex<double>> x(kWindow);
  for (size_t w = 0; w < windows; ++w) {
    const size_t start = (n - kWindow) * w / std::max<size_t>(1, windows - 1);
    for (size_t i = 0; i < kWindow; ++i) {
      const double hann = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * double(i) / kWindow);
      x[i] = hann * 0.5 * (stereo[2 * (start + i)] + stereo[2 * (start + i) + 1]);
    }
    // An in-place radix-2 FFT.
    for (size_t i = 1, j = 0; i < kWindow; ++i) {
      size_t bit = kWindow >> 1;
      for (; j & bit; bit >>= 1) j ^= bit;
      j ^= bit;
      if (i < j) std::swap(x[i], x[j]);
    }
    for (size_t len = 2; len <= kWindow; len <<= 1) {
      const std::complex<double> w_len = std::polar(1.0, -2 * std::numbers::pi / double(len));
      for (size_t i = 0; i < kWindow; i += len) {
        std::complex<double> t = 1;
        for (size_t k = 0; k < len / 2; ++k, t *= w_len) {
          const std::complex<double> u = x[i + k], v = x[i + k + len / 2] * t;
          x[i + k] = u + v;
          x[i + k + len / 2] = u - v;
        }
      }
    }
    for (size_t k = 1; k < kWindow / 2; ++k) {
      const double hz = double(k) * rate / kWindow;
      const double e = std::norm(x[k]);
      const int band = int(std::floor(std::log2(hz / 31.25)));
      if (band >= 0 && band < 10) p.bands[size_t(band)] += e;
      if (hz >= 65 && hz <= 2000) {
        const long pc = std::lround(12 * std::log2(hz / 440.0) + 9);
        p.pitch_classes[size_t(((pc % 12) + 12) % 12)] += e;
      }
    }
  }
  const double top = *std::max_element(p.bands.begin(), p.bands.end());
  for (double& e : p.bands) e = e > 0 && top > 0 ? 10 * std::log10(e / top) : -200;
  double norm = 0;
  for (double e : p.pitch_classes) norm += e * e;
  norm = std::sqrt(norm);
  for (double& e : p.pitch_classes) e = norm > 0 ? e / norm : 0;
  return p;
}

// How far apart two profiles' bands are: the mean difference, in dB.
inline double band_distance(const Profile& a, const Profile& b) {
  double sum = 0;
  for (size_t i = 0; i < a.bands.size(); ++i) sum += std::fabs(a.bands[i] - b.bands[i]);
  return sum / double(a.bands.size());
}

// How alike two profiles' pitch classes are: 1 for the same, lower the further their keys.
inline double pitch_likeness(const Profile& a, const Profile& b) {
  double dot = 0;
  for (size_t i = 0; i < a.pitch_classes.size(); ++i)
    dot += a.pitch_classes[i] * b.pitch_classes[i];
  return dot;
}

}  // namespace test
