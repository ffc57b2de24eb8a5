// The game's music and effects as a player hears them: every piece a seamless loop of the same
// loudness that never clips and holds up on a phone's one speaker, each planet's level music
// sounding its own (octave bands and keys), and no effect drowning the music.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/ogg_info.h"
#include "engine/audio/pcm_reader.h"
#include "support/listening.h"

namespace {

const std::string kSounds = ORBIT_ASSETS_DIR "/sounds/";

std::vector<float> decode_piece(const std::string& name) {
  auto reader = engine::open_vorbis(kSounds + name + ".ogg");
  std::vector<float> out;
  std::vector<float> chunk(2 * 8192);
  while (size_t n = reader->read(chunk.data(), 8192))
    out.insert(out.end(), chunk.begin(), chunk.begin() + std::ptrdiff_t(2 * n));
  return out;
}

// Pieces are decoded once for the whole program.
const std::vector<float>& piece(const std::string& name) {
  static std::map<std::string, std::vector<float>> decoded;
  auto it = decoded.find(name);
  if (it == decoded.end()) it = decoded.emplace(name, decode_piece(name)).first;
  return it->second;
}

// The RMS level of the mono mix (a phone's one speaker), in dB below full scale.
double mono_db(const std::vector<float>& stereo) {
  double sum = 0;
  for (size_t f = 0; f < test::frames(stereo); ++f) {
    const double m = 0.5 * (double(stereo[2 * f]) + stereo[2 * f + 1]);
    sum += m * m;
  }
  return 10 * std::log10(sum / double(test::frames(stereo)));
}

// The change between neighbouring frames that only one frame in a thousand exceeds.
float ordinary_step(const std::vector<float>& stereo) {
  std::vector<float> steps;
  for (size_t f = 1; f < test::frames(stereo); ++f)
    steps.push_back(std::fabs(stereo[2 * f] - stereo[2 * (f - 1)]));
  std::nth_element(steps.begin(), steps.begin() + std::ptrdiff_t(steps.size() * 999 / 1000),
                   steps.end());
  return steps[steps.size() * 999 / 1000];
}

struct Piece {
  const char* name;
  double shortest, longest;  // seconds
};
const Piece kPieces[] = {
    {"music_title", 60, 120},       {"music_map", 60, 120},         {"music_forest", 60, 120},
    {"music_desert", 60, 120},      {"music_ice", 60, 120},         {"music_lava", 60, 120},
    {"music_boss_forest", 60, 120}, {"music_boss_desert", 60, 120}, {"music_boss_ice", 60, 120},
    {"music_boss_lava", 60, 120},   {"music_gamedone", 15, 30},  // short: the completion screen is
};

TEST(MusicAssets, EveryPieceIsASeamlessLoopOfOneLoudnessThatNeverClips) {
  for (const Piece& p : kPieces) {
    SCOPED_TRACE(p.name);
    const engine::OggInfo info = engine::read_ogg_info(kSounds + p.name + ".ogg");
    EXPECT_EQ(info.sample_rate, 44100);
    EXPECT_EQ(info.channels, 2);
    EXPECT_GE(info.seconds(), p.shortest);
    EXPECT_LE(info.seconds(), p.longest);
    const std::vector<float>& mix = piece(p.name);
    EXPECT_EQ(test::frames(mix), info.frames) << "the header's length is the decoded length";
    EXPECT_NEAR(test::rms_db(mix), -18, 1.5);
    EXPECT_LT(test::peak_db(mix), -0.5) << "clips";
    EXPECT_LT(test::rms_db(mix) - mono_db(mix), 3) << "too wide: on one speaker it fades";
    // The join: going from the last frame back to the first is an ordinary step, no click.
    const size_t last = test::frames(mix) - 1;
    const float ordinary = ordinary_step(mix);
    for (int c = 0; c < 2; ++c)
      EXPECT_LE(std::fabs(mix[size_t(c)] - mix[2 * last + size_t(c)]), ordinary) << "channel " << c;
  }
}

TEST(MusicAssets, EachPlanetsLevelMusicSoundsItsOwn) {
  // The planets' pieces differ in colour (octave bands, on average by at least 2 dB) and in
  // key (their pitch classes alike by at most 0.85, where 1 is the same).
  const char* planets[] = {"music_forest", "music_desert", "music_ice", "music_lava"};
  std::map<std::string, test::Profile> profiles;
  for (const char* name : planets) profiles[name] = test::profile(piece(name));
  for (size_t i = 0; i < std::size(planets); ++i)
    for (size_t j = i + 1; j < std::size(planets); ++j) {
      SCOPED_TRACE(std::string(planets[i]) + " and " + planets[j]);
      const test::Profile& a = profiles[planets[i]];
      const test::Profile& b = profiles[planets[j]];
      EXPECT_GE(test::band_distance(a, b), 2.0);
      EXPECT_LE(test::pitch_likeness(a, b), 0.85);
    }
}

TEST(MusicAssets, NoEffectDrownsTheMusic) {
  // An effect's loudest tenth of a second lies between 10 dB under the music's RMS and 6 dB
  // over it: heard over the music, never louder than its loud moments.
  const double music = test::rms_db(piece("music_forest"));
  const char* effects[] = {"HitEnemy", "shot",      "Jump",     "slamss",    "slam",      "shop",
                           "hIT",      "CoinPick",  "lifePick", "paused",    "presstart", "select",
                           "Dead",     "Respawn",   "arrow",    "eagle",     "apple",     "spider",
                           "scul",     "rock-fire", "run",      "checkpoint"};
  for (const char* name : effects) {
    SCOPED_TRACE(name);
    const std::vector<float> clip = engine::decode_wav(kSounds + name + ".wav");
    double loudest = -200;
    for (size_t f = 0; f + 4410 <= test::frames(clip); f += 1102)
      loudest = std::max(loudest, test::rms_db(clip, f, 4410));
    if (test::frames(clip) < 4410) loudest = test::rms_db(clip);
    EXPECT_GE(loudest, music - 10);
    EXPECT_LE(loudest, music + 6);
    EXPECT_LT(test::peak_db(clip), -2.5);
  }
}

}  // namespace
