/*
 * Plays sounds in small scenes loaded from JSON, steps the world frame by frame and checks what
 * comes out: the voices now sounding, the record of plays and the lines logged. The clips are made
 * with known lengths, so the frame on which a sound must end can be worked out by hand at 60
 * frames a second. A test loads its scene first, since sources are looked up in it by object name,
 * and then acts on a source and steps. Some effects are checked before the next step, because they
 * must show at once.
 */
#include "engine/audio/sound_source.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "audio_fixture.h"
#include "engine/app/dump.h"
#include "engine/audio/audio_mixer.h"
#include "engine/base/error.h"

namespace {

using audio_test::AudioWorld;

// hit: 0.1 s (six frames at 60 fps); beep: 0.05 s (three frames).
class SoundSourceTest : public ::testing::Test {
 protected:
  // The clips have to exist before the scene loads, because loading refuses a clip name it cannot
  // find.
  SoundSourceTest() : w({{"hit", 0.1}, {"beep", 0.05}}) {
    w.load(R"({"objects": [
      {"name": "speaker", "components": [{"class": "SoundSource", "clip": "hit", "volume": 0.8}]},
      {"name": "radio", "components": [{"class": "SoundSource", "clip": "beep", "loop": true}]}
    ]})");
  }
  AudioWorld w;
};

// The second pass replays the source that the first left finished, so it also shows that a sound
// which has ended can start again.
TEST_F(SoundSourceTest, PlaysForTheClipsLengthOnRealTime) {
  // Game time is stopped: sound keeps its length regardless.
  for (float scale : {1.0f, 0.0f}) {
    SCOPED_TRACE(scale);
    w.world().clock().set_time_scale(scale);
    engine::SoundSource& s = w.source("speaker");
    s.play();
    EXPECT_TRUE(s.is_playing());
    int frames_playing = 0;
    // Twelve frames are twice the clip's length, so a sound that ran on too long would push the
    // count past 5.
    for (int i = 0; i < 12; ++i) {
      w.step();
      frames_playing += s.is_playing();
    }
    EXPECT_EQ(frames_playing, 5);  // the sixth frame's end reaches 0.1 s
    EXPECT_FALSE(s.is_playing());
    EXPECT_TRUE(w.voices_of(s).empty());
  }
}

TEST_F(SoundSourceTest, TheSameClipTwiceInOneFrameOverlapsAndIsRecordedTwice) {
  // Moves off frame 0, so that the frame in the record is seen to be the current one.
  w.step(3);
  engine::SoundSource& s = w.source("speaker");
  s.play_one_shot({"beep"});
  s.play_one_shot({"beep"});
  ASSERT_EQ(w.voices_of(s).size(), 2u);
  const nlohmann::json dump = engine::make_dump(w.world(), {});
  EXPECT_EQ(dump["sounds"], nlohmann::json::parse(R"([{"clip": "beep", "frame": 3},
                                                      {"clip": "beep", "frame": 3}])"));
  // 0.05 s is three frames, and both voices started together, so both are over.
  w.step(3);
  EXPECT_TRUE(w.voices_of(s).empty());
}

TEST_F(SoundSourceTest, AOneShotPlaysOnTopOfALoopAndLeavesItRunning) {
  engine::SoundSource& radio = w.source("radio");
  radio.play();
  radio.play_one_shot({"hit"}, 0.5f);
  // The loop started first and so comes first in the list.
  auto v = w.voices_of(radio);
  ASSERT_EQ(v.size(), 2u);
  EXPECT_TRUE(v[0].main && v[0].loop);
  EXPECT_FALSE(v[1].main);
  // The radio's scene entry gives no volume, so 0.5 comes out only if a missing volume counts as
  // 1.
  EXPECT_FLOAT_EQ(v[1].gain, 0.5f);
  w.step(30);  // the one-shot (0.1 s) is over, the three-frame loop went round ten times
  v = w.voices_of(radio);
  ASSERT_EQ(v.size(), 1u);
  EXPECT_EQ(v[0].clip, "beep");
  EXPECT_TRUE(radio.is_playing());
  // Thirty frames are 0.5 s, so a position under 0.05 is the place within the clip and not the
  // total time played.
  EXPECT_LT(v[0].position, 0.05);
  radio.stop();
  EXPECT_FALSE(radio.is_playing());
}

TEST_F(SoundSourceTest, MuteSilencesWithoutStopping) {
  engine::SoundSource& s = w.source("speaker");
  s.play();
  s.set_mute(true);
  w.step();
  EXPECT_TRUE(s.is_playing());
  EXPECT_EQ(w.voices_of(s)[0].gain, 0.0f);
  s.play_one_shot({"beep"});  // muted too, and the record says so
  EXPECT_EQ(w.voices_of(s)[1].gain, 0.0f);
  EXPECT_TRUE(w.audio().plays().back().muted);
  s.set_mute(false);
  // Unmuting brings back the scene's volume of 0.8 without waiting for a step.
  EXPECT_FLOAT_EQ(w.voices_of(s)[0].gain, 0.8f);
  // With the step taken while muted this makes six frames, the whole 0.1 s of the clip.
  w.step(5);
  EXPECT_FALSE(s.is_playing());  // muting did not hold the clock back
}

TEST_F(SoundSourceTest, PauseHoldsThePlaceAndUnpauseGoesOn) {
  engine::SoundSource& s = w.source("speaker");
  s.play();
  // Half of the clip's six frames, which leaves three for after the pause.
  w.step(3);
  const double at = s.time();
  s.pause();
  EXPECT_FALSE(s.is_playing());
  EXPECT_TRUE(s.is_paused());
  // Ten times the clip's length: had the clock run on during the pause, the sound would be over.
  w.step(60);
  EXPECT_TRUE(s.is_paused());
  EXPECT_DOUBLE_EQ(s.time(), at);
  s.resume();
  EXPECT_TRUE(s.is_playing());
  w.step(2);
  EXPECT_TRUE(s.is_playing());
  w.step(1);
  EXPECT_FALSE(s.is_playing());
}

TEST_F(SoundSourceTest, SuspendedAudioStandsStill) {
  engine::SoundSource& s = w.source("speaker");
  s.play();
  w.audio().set_suspended(true);
  w.step(20);
  EXPECT_TRUE(s.is_playing());
  EXPECT_EQ(s.time(), 0.0);
  w.audio().set_suspended(false);
  // The full six frames are still needed, so none of the twenty suspended ones counted.
  w.step(6);
  EXPECT_FALSE(s.is_playing());
}

TEST(SoundSource, ClipsAndVolumesTheSceneNamesAreCheckedAtLoad) {
  AudioWorld w({{"hit", 0.1}});
  // The name resolves to a file here, so the fault is found only when its contents are read.
  w.dir().write("sounds/noise.wav", "RIFF, but nothing after");
  struct Case {
    const char* fields;
    std::string message;  // after "fixture: speaker: "
  };
  const std::string sounds = (w.dir().path() / "sounds").string();
  const Case cases[] = {
      {R"("clip": "Nope")", "SoundSource.clip: no sound clip \"Nope\" (sounds/Nope.wav or .ogg)"},
      {R"("clip": "noise")", "SoundSource.clip: " + sounds + "/noise.wav: not a WAV file"},
      {R"("clip": "../sounds/hit")", "SoundSource.clip: bad sound clip name \"../sounds/hit\""},
      {R"("clip": "hit", "volume": 1.5)", "SoundSource.volume: expected 0 to 1"},
      {R"("volume": -0.1)", "SoundSource.volume: expected 0 to 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fields);
    try {
      w.load(std::string(R"({"objects": [{"name": "speaker", "components": [
        {"class": "SoundSource", )") +
             c.fields + "}]}]}");
      // Reached only when the load did not throw.
      ADD_FAILURE() << "no error";
    } catch (const engine::DataError& e) {
      EXPECT_NE(std::string(e.what()).find("fixture: speaker: " + c.message), std::string::npos)
          << e.what();
    }
  }
}

TEST(SoundSource, AMissingClipAtRunTimePlaysNothingAndIsReportedOnce) {
  AudioWorld w({});
  w.load(R"({"objects": [{"name": "speaker", "components": [{"class": "SoundSource"}]}]})");
  engine::SoundSource& s = w.source("speaker");
  // Setting the clip from code goes round the check made at load, so the miss first shows when it
  // is played.
  s.set_clip({"Nope"});
  s.play();
  s.play();
  s.play_one_shot({"Nope"});
  EXPECT_FALSE(s.is_playing());
  EXPECT_TRUE(w.audio().plays().empty());
  // Three attempts, two plays and a one-shot, leave a single line in the log.
  EXPECT_EQ(w.log_count((w.dir().path() / "sounds" / "Nope.wav").string()), 1);
  w.step();
}

TEST_F(SoundSourceTest, TheObjectsLifeBoundsItsSounds) {
  AudioWorld a({{"song", 1.0}});
  a.load(R"({"objects": [
    {"name": "music", "components": [{"class": "SoundSource", "clip": "song", "playOnAwake": true,
                                      "loop": true, "music": true}]}
  ]})");
  engine::Object& o = *a.world().find_object("music");
  engine::SoundSource& s = *o.get<engine::SoundSource>();
  EXPECT_TRUE(s.is_playing());
  // Switching the object off ends its voices at once, with no step in between.
  o.set_active(false);
  EXPECT_TRUE(a.audio().voices().empty());
  s.play_one_shot({"song"});  // an inactive source is silent
  // Keeps the source disabled while its object comes back, so that the play below is refused for
  // that reason alone.
  s.set_enabled(false);
  o.set_active(true);
  s.play();
  EXPECT_TRUE(a.audio().voices().empty());
  s.set_enabled(true);  // plays on awake again
  s.play_one_shot({"song"});
  EXPECT_EQ(a.audio().voices().size(), 2u);
  a.world().remove(&o);
  a.step();
  // The one-shot ends with its object; the music, heard by now, fades out on its own.
  ASSERT_EQ(a.audio().voices().size(), 1u);
  EXPECT_EQ(a.audio().voices()[0].source, engine::Handle{});
  // Sixty frames are one second, time enough for the fade to finish and the voice to go.
  a.step(60);
  EXPECT_TRUE(a.audio().voices().empty());
  // The three are the start at load, the start when enabled again and the one-shot after it. The
  // two calls made while the source was inactive or disabled left no record.
  EXPECT_EQ(a.audio().plays().size(), 3u);
}

// The gain is 10 to the power of dB / 20, so -20 gives 0.1 and -6.0206 gives 0.5. At -80 the
// formula would give 0.0001, but that end of the range is full silence. Values outside -80 to 0
// are accepted and clamped: -200 reads back as -80 and 12 as 0.
TEST(AudioMixer, VolumeIsDecibelsFromSilenceToFull) {
  struct Case {
    float set, reads, gain;
  };
  const Case cases[] = {
      {0, 0, 1},  {-6.0206f, -6.0206f, 0.5f}, {-20, -20, 0.1f}, {-80, -80, 0}, {-200, -80, 0},
      {12, 0, 1},
  };
  AudioWorld w({{"hit", 0.5}});
  w.load(R"({"objects": [
    {"name": "settings", "components": [{"class": "AudioMixer"}]},
    {"name": "speaker", "components": [{"class": "SoundSource", "clip": "hit", "volume": 0.5}]}
  ]})");
  auto& mixer = *w.world().find_object("settings")->get<engine::AudioMixer>();
  engine::SoundSource& s = w.source("speaker");
  s.play();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.set);
    EXPECT_TRUE(mixer.set_float("volume", c.set));
    // Starts outside the mixer's range, so a call that wrote nothing would show.
    float db = 1;
    EXPECT_TRUE(mixer.get_float("volume", db));
    EXPECT_FLOAT_EQ(db, c.reads);
    // Six cases take six frames, 0.1 s of the 0.5 s clip, so the voice is still there to read each
    // time.
    w.step();
    EXPECT_NEAR(w.voices_of(s)[0].gain, 0.5f * c.gain, 1e-5f);
  }
  mixer.set_float("volume", -20);
  float db = 0;
  EXPECT_FALSE(mixer.set_float("Volume", -10));  // names are exact
  EXPECT_FALSE(mixer.get_float("master", db));
  EXPECT_TRUE(mixer.get_float("volume", db));
  EXPECT_FLOAT_EQ(db, -20);  // the refused request changed nothing
}

}  // namespace
