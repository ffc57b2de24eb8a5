// The game heard: real scenes run headless with --audio-out, and the recording listened to.
// Every screen plays its music, a jump is heard at its frame, effects sound exactly when the
// dump says they played, pausing a level holds its music, and a run always sounds the same.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/audio/pcm_reader.h"
#include "engine/audio/wav_info.h"
#include "support/headless_run.h"
#include "support/listening.h"
#include "support/temp_dir.h"

namespace {

constexpr size_t kPerFrame = 735;  // frames of audio a frame, at 60 frames a second

struct Heard {
  nlohmann::json dump;
  std::vector<float> mix;  // stereo frames
};

// Runs `args` headless into dir/<name>.wav and listens to it.
Heard hear(const test::TempDir& dir, const std::string& args, const std::string& name = "mix") {
  const auto wav = dir / (name + ".wav");
  Heard h;
  h.dump = test::headless_dump(dir, args + " --audio-out " + wav.string());
  h.mix = engine::decode_wav(wav);
  return h;
}

// The frame of the first play of a clip in the dump, or -1.
int played_at(const nlohmann::json& dump, const std::string& clip) {
  for (const auto& s : dump["sounds"])
    if (s["clip"] == clip) return s["frame"].get<int>();
  return -1;
}

const std::string kLevelStart =
    " --set PlayerCurrentLives=3 --set PlayerCurrentHealth=3 --set PlayerMaxHealth=3";

TEST(Hearing, EveryScreenPlaysItsMusicToTheEnd) {
  struct Case {
    const char* scene;
    int frames;
    std::string extra;
    const char* clip;
  };
  const Case cases[] = {
      {"Menu", 600, "", "music_title"},
      {"Level-Select", 600, "", "music_map"},
      {"main", 600, kLevelStart, "music_forest"},
      // The playthrough reaches the arena and the gate rises; eight seconds into the fight.
      {"boss_level_1", 2010,
       kLevelStart + " --input " ORBIT_TEST_DATA_DIR "/../playthroughs/boss_level_1.timeline",
       "music_boss_forest"},
      {"level_2-1", 600, kLevelStart, "music_desert"},
      // Into the spider's den: its gate rises with the fight's music, heard for ten seconds.
      {"Boss_level_2", 1700,
       kLevelStart + " --input " ORBIT_TEST_DATA_DIR "/../playthroughs/Boss_level_2.timeline",
       "music_boss_desert"},
      {"gamedone", 600, "", "music_gamedone"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    const test::TempDir dir;
    const Heard h = hear(
        dir, std::string("--scene ") + c.scene + " --frames " + std::to_string(c.frames) + c.extra);
    const int from = played_at(h.dump, c.clip);
    ASSERT_GE(from, 0) << c.clip << " never played";
    EXPECT_LT(from, c.frames - 9 * 60) << "it has faded in before the last eight seconds";
    ASSERT_EQ(test::frames(h.mix), size_t(c.frames) * kPerFrame);
    EXPECT_GT(test::rms_db(h.mix, test::frames(h.mix) - 8 * 44100), -35);
  }
}

TEST(Hearing, AJumpIsHeardAtTheFrameItWasMade) {
  const test::TempDir dir;
  const auto still = dir.write("no_jump.timeline", "1 Horizontal 1\n121 Horizontal 0\n");
  const std::string run = "--scene sandbox --frames 125 --input ";
  const Heard jumped = hear(dir, run + ORBIT_TEST_DATA_DIR "/sandbox_run_jump.timeline", "jump");
  const Heard ran = hear(dir, run + still.string(), "run");
  const int jump = played_at(jumped.dump, "Jump");
  ASSERT_GT(jump, 0);
  EXPECT_EQ(played_at(ran.dump, "Jump"), -1);
  // The recordings are the same up to the jump's frame, and differ within it.
  const size_t differ = test::first_difference(jumped.mix, ran.mix);
  EXPECT_EQ(differ / kPerFrame + 1, size_t(jump)) << "first different audio frame " << differ;
}

TEST(Hearing, EffectsSoundExactlyWhenTheDumpSaysTheyPlayed) {
  // The title pressed through to the map without music: every effect's first frame of audio
  // sounds, and between effects there is silence.
  const test::TempDir dir;
  const int frames = 400;
  const Heard h = hear(dir, "--scene Menu --disable-music --frames " + std::to_string(frames) +
                                " --input " ORBIT_TEST_DATA_DIR "/title_start_only.timeline");
  std::vector<bool> sounding(size_t(frames) + 1, false);
  ASSERT_FALSE(h.dump["sounds"].empty());
  for (const auto& s : h.dump["sounds"]) {
    SCOPED_TRACE(s.dump());
    if (s["clip"].get<std::string>().rfind("music_", 0) == 0) continue;  // the music is off
    const int at = s["frame"].get<int>();
    const engine::WavInfo clip = engine::read_wav_info(std::string(ORBIT_ASSETS_DIR) + "/sounds/" +
                                                       s["clip"].get<std::string>() + ".wav");
    EXPECT_GT(test::rms_db(h.mix, size_t(at - 1) * kPerFrame, kPerFrame), -60) << "not heard";
    // Heard from its frame for as long as it lasts (and a frame for rounding).
    const int last = at + int(clip.seconds() * 60) + 1;
    for (int f = at; f <= last && f <= frames; ++f) sounding[size_t(f)] = true;
  }
  for (int f = 1; f <= frames; ++f) {
    if (sounding[size_t(f)]) continue;
    EXPECT_EQ(test::rms_db(h.mix, size_t(f - 1) * kPerFrame, kPerFrame), -200)
        << "sound at frame " << f << " when nothing played";
  }
}

TEST(Hearing, PausingALevelHoldsItsMusicAndResumingGoesOn) {
  const test::TempDir dir;
  const auto pause = dir.write("pause.timeline",
                               "300 Cancel down\n301 Cancel up\n420 Cancel down\n421 Cancel up\n");
  const Heard h = hear(
      dir, "--scene main --disable-sound --frames 540 --input " + pause.string() + kLevelStart);
  EXPECT_GT(test::rms_db(h.mix, 280 * kPerFrame, 20 * kPerFrame), -35) << "playing";
  EXPECT_EQ(test::rms_db(h.mix, 301 * kPerFrame, 118 * kPerFrame), -200) << "held while paused";
  EXPECT_GT(test::rms_db(h.mix, 421 * kPerFrame, 20 * kPerFrame), -35) << "playing again at once";
}

TEST(Hearing, TheSameRunSoundsTheSameEveryTime) {
  const test::TempDir dir;
  const std::string run =
      "--scene sandbox --frames 125 --input " ORBIT_TEST_DATA_DIR "/sandbox_run_jump.timeline";
  hear(dir, run, "a");
  hear(dir, run, "b");
  const std::string a = test::TempDir::read(dir / "a.wav");
  EXPECT_EQ(a, test::TempDir::read(dir / "b.wav"));
  const engine::WavInfo w = engine::read_wav_info(dir / "a.wav");
  EXPECT_EQ(w.channels, 2);
  EXPECT_EQ(w.sample_rate, 44100);
  EXPECT_EQ(w.bits_per_sample, 16);
  EXPECT_EQ(w.frames, 125 * kPerFrame);
}

}  // namespace
