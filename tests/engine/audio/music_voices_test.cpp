// Music as a player hears it, in a recording world: fading in and out across scene changes
// without a click, carrying on into a scene with the same music, a boss fight's piece holding
// the level's, pausing at once, and the music and effects volumes.
#include <gtest/gtest.h>

#include "audio_fixture.h"
#include "engine/audio/audio_mixer.h"
#include "support/listening.h"

namespace {

using audio_test::AudioWorld;

constexpr size_t kFrame = 735;  // frames of audio a frame at 60 a second

// A scene whose music is `clip` on an object called `object`.
std::string scene_with_music(const std::string& object, const std::string& clip) {
  return R"({"objects": [{"name": ")" + object + R"(", "components": [{"class": "SoundSource",
    "clip": ")" +
         clip + R"(", "loop": true, "playOnAwake": true, "music": true}]}]})";
}

const engine::AudioSystem::VoiceView* voice(AudioWorld& w, const std::string& clip) {
  static std::vector<engine::AudioSystem::VoiceView> views;
  views = w.audio().voices();
  for (const auto& v : views)
    if (v.clip == clip) return &v;
  return nullptr;
}

// The recording world's clips are a tone whose neighbouring samples differ by under 0.001; a
// cut of the music shows as a jump of up to its height, 0.03.
constexpr float kNoClick = 0.004f;

TEST(MusicVoices, FadeInAtTheStartAndOutAtASceneChangeWithoutAClick) {
  AudioWorld w({{"song", 2.0}}, true);
  w.load(scene_with_music("music", "song"));
  w.step(90);
  const std::vector<float>& mix = w.heard();
  // Rising over the first second, then steady.
  double last = -300;
  for (size_t tenth = 0; tenth < 10; ++tenth) {
    const double now = test::rms_db(mix, tenth * 4410, 4410);
    EXPECT_GT(now, last) << "tenth " << tenth;
    last = now;
  }
  const double full = test::rms_db(mix, 66 * kFrame, 20 * kFrame);
  EXPECT_NEAR(last, full, 1.0);

  w.load(R"({"objects": []})");
  w.step(90);
  EXPECT_LT(test::rms_db(w.heard(), 91 * kFrame, 10 * kFrame), full - 0.5) << "fading";
  EXPECT_EQ(test::rms_db(w.heard(), 160 * kFrame), -200) << "over after a second";
  EXPECT_TRUE(w.audio().voices().empty());
  EXPECT_LT(test::largest_step(w.heard()), kNoClick);
}

TEST(MusicVoices, TheNextScenesSameMusicCarriesOnWhereItWas) {
  AudioWorld w({{"song", 2.0}, {"other", 2.0}}, true);
  w.load(scene_with_music("title", "song"));
  w.step(70);
  const double before = voice(w, "song")->position;
  const double level = test::rms_db(w.heard(), 60 * kFrame, 10 * kFrame);

  w.load(scene_with_music("menu", "song"));
  w.step(20);
  ASSERT_EQ(w.audio().voices().size(), 1u);
  EXPECT_NEAR(voice(w, "song")->position, before + 20.0 / 60, 1e-3) << "not started again";
  EXPECT_NEAR(test::rms_db(w.heard(), 70 * kFrame, 20 * kFrame), level, 0.5) << "no dip";

  // Other music is a new piece: the old one fades out as it fades in.
  w.load(scene_with_music("level", "other"));
  w.step(30);
  EXPECT_EQ(w.audio().voices().size(), 2u);
  w.step(31);
  ASSERT_EQ(w.audio().voices().size(), 1u);
  EXPECT_EQ(w.audio().voices()[0].clip, "other");
  EXPECT_LT(test::largest_step(w.heard()), kNoClick);
}

TEST(MusicVoices, ANewerPieceHoldsTheOlderOneUntilItEnds) {
  AudioWorld w({{"song", 2.0}, {"fight", 2.0}}, true);
  w.load(R"({"objects": [
    {"name": "level", "components": [{"class": "SoundSource", "clip": "song", "loop": true,
                                      "playOnAwake": true, "music": true}]},
    {"name": "gate", "components": [{"class": "SoundSource", "clip": "fight", "loop": true,
                                     "music": true}]}]})");
  w.step(70);
  engine::SoundSource& gate = w.source("gate");
  gate.play();
  w.step(70);
  EXPECT_TRUE(voice(w, "song")->held);
  EXPECT_EQ(voice(w, "song")->gain, 0.0f);
  EXPECT_FLOAT_EQ(voice(w, "fight")->gain, 1.0f);
  EXPECT_TRUE(w.source("level").is_playing()) << "held, not stopped";
  const double held_at = voice(w, "song")->position;
  w.step(30);
  EXPECT_EQ(voice(w, "song")->position, held_at);

  gate.stop();  // the fight is won
  w.step(70);
  EXPECT_EQ(voice(w, "fight"), nullptr);
  EXPECT_FALSE(voice(w, "song")->held);
  EXPECT_FLOAT_EQ(voice(w, "song")->gain, 1.0f);
  EXPECT_NEAR(voice(w, "song")->position, held_at + 70.0 / 60, 1e-3);
  EXPECT_LT(test::largest_step(w.heard()), kNoClick);
}

TEST(MusicVoices, PausingIsQuietAtOnceAndResumesWhereItStopped) {
  AudioWorld w({{"song", 2.0}}, true);
  w.load(scene_with_music("music", "song"));
  w.step(70);
  engine::SoundSource& song = w.source("music");
  song.pause();
  w.step();
  // The pause's short fade is over within this frame's audio.
  EXPECT_EQ(test::rms_db(w.heard(), 70 * kFrame + 450, kFrame - 450), -200);
  const double at = song.time();
  w.step(30);
  EXPECT_EQ(song.time(), at);
  song.unpause();
  w.step();
  EXPECT_GT(test::rms_db(w.heard(), 101 * kFrame + 450, kFrame - 450), -40) << "at full at once";
  EXPECT_LT(test::largest_step(w.heard()), kNoClick);
}

TEST(MusicVoices, MusicAndEffectsEachHaveAVolumeUnderTheMasterOne) {
  struct Case {
    float master, music, effects;  // decibels
    float music_gain, effect_gain;
  };
  const Case cases[] = {
      {0, 0, 0, 1, 1},     {0, -20, 0, 0.1f, 1}, {0, 0, -20, 1, 0.1f}, {-20, -20, 0, 0.01f, 0.1f},
      {0, -80, -80, 0, 0},
  };
  AudioWorld w({{"song", 2.0}, {"hit", 0.5}}, true);
  w.load(R"({"objects": [
    {"name": "music", "components": [{"class": "SoundSource", "clip": "song", "loop": true,
                                      "playOnAwake": true, "music": true}]},
    {"name": "speaker", "components": [{"class": "SoundSource", "clip": "hit", "loop": true,
                                        "playOnAwake": true}]}]})");
  w.step(61);  // the music has faded in
  engine::Mixer& mixer = engine::audio_mixer();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.master << " " << c.music << " " << c.effects);
    mixer.set_float("volume", c.master);
    mixer.set_float("musicVolume", c.music);
    mixer.set_float("effectsVolume", c.effects);
    w.step();
    EXPECT_NEAR(voice(w, "song")->gain, c.music_gain, 1e-5f);
    EXPECT_NEAR(voice(w, "hit")->gain, c.effect_gain, 1e-5f);
  }
}

}  // namespace
