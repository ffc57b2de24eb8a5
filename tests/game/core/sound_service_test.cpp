// The sound service: names are matched exactly, each plays the clip of the same name, every
// request plays, unknown names do nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/audio/sound_source.h"
#include "engine/base/log.h"
#include "game/core/play_sound.h"
#include "game/core/sound_service.h"
#include "support/game_world.h"

namespace {

// Sends requests through the static SoundService::PlaySound into small scenes held by a GameWorld,
// then compares the world's list of played sounds with the exact list expected. Two parameterized
// suites cover names that play and names that are ignored; single tests cover overlapping
// requests, a scene with no service, and two other scripts that start or stop sound. Tests that
// rely on the service step the world once after loading, before the first request.
constexpr const char* kServiceScene = R"({"objects": [
  {"name": "sounds", "components": [{"class": "SoundSource"}, {"class": "SoundManagers"}]}
]})";

// Case and punctuation count: hIT plays while hit, Hit and HIT are ignored below, and rock-fire
// plays while rock_fire does not.
const std::vector<std::string> kNames = {
    "HitEnemy", "shot",     "Jump",   "slamss",    "slam",   "shop",     "hIT",
    "CoinPick", "lifePick", "paused", "presstart", "select", "Dead",     "Respawn",
    "arrow",    "eagle",    "apple",  "spider",    "scul",   "rock-fire"};

class SoundNames : public testing::TestWithParam<std::string> {};

TEST_P(SoundNames, EachNamePlaysItsOwnClipFromTheServiceSource) {
  test::GameWorld t;
  t.load(kServiceScene);
  t.step();
  SoundService::PlaySound(GetParam());
  // No step follows the request, so the play has to be recorded during the call itself.
  EXPECT_EQ(t.sounds_played(), std::vector<std::string>{GetParam()});
  // The clip file exists: playing it logged nothing.
  for (const std::string& line : t.log()) EXPECT_EQ(line.find(GetParam()), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(SoundService, SoundNames, testing::ValuesIn(kNames),
                         [](const testing::TestParamInfo<std::string>& i) {
                           std::string n = i.param;
                           // gtest allows only letters, digits and underscores in a test name, so
                           // rock-fire is listed as rock_fire.
                           for (char& ch : n)
                             if (ch == '-') ch = '_';
                           return n;
                         });

class IgnoredNames : public testing::TestWithParam<std::string> {};

TEST_P(IgnoredNames, PlayNothing) {
  test::GameWorld t;
  t.load(kServiceScene);
  t.step();
  SoundService::PlaySound(GetParam());
  // The extra step gives a play put off to the next frame the chance to show up.
  t.step();
  EXPECT_TRUE(t.sounds_played().empty());
}

// Without a name function gtest numbers these cases, which suits values such as the empty string
// that cannot be test names.
INSTANTIATE_TEST_SUITE_P(SoundService, IgnoredNames,
                         testing::Values("hit", "HIT", "Hit", "jump", "run", "", "hIT ",
                                         "rock_fire", "Shot"));

TEST(SoundService, TwoRequestsInOneFrameBothPlayOverlapping) {
  test::GameWorld t;
  t.load(kServiceScene);
  t.step();
  SoundService::PlaySound("hIT");
  SoundService::PlaySound("hIT");
  t.step();
  EXPECT_EQ(t.sounds_played(), (std::vector<std::string>{"hIT", "hIT"}));
  // Two voices still alive after the step show that the second play did not cut off the first.
  int voices = 0;
  for (const auto& v : t->system<engine::AudioSystem>()->voices())
    if (v.clip == "hIT") ++voices;
  EXPECT_EQ(voices, 2);
}

TEST(SoundService, RequestsWithoutAServicePlayNothing) {
  test::GameWorld t;
  SoundService::PlaySound("Jump");  // nothing initialised in this process yet
  t.load(R"({"objects": [{"name": "music", "components": [{"class": "SoundSource"}]}]})");
  t.step();
  SoundService::PlaySound("Jump");
  EXPECT_TRUE(t.sounds_played().empty());
}

TEST(SoundService, AServiceGoneWithItsSceneLeavesRequestsSilent) {
  test::GameWorld t;
  t.load(kServiceScene);
  t.step();
  t.load(R"({"objects": [{"name": "empty"}]})");
  t.step();
  SoundService::PlaySound("Jump");
  EXPECT_TRUE(t.sounds_played().empty());
}

TEST(PlaySoundZone, PlaysItsClipWhenAnythingEnters) {
  test::GameWorld t;
  t.load(R"({"objects": [
    {"name": "zone", "components": [
      {"class": "SoundSource"}, {"class": "BoxCollider", "isTrigger": true, "size": [2, 2]},
      {"class": "playsound", "impact": "CoinPick"}]},
    {"name": "ball", "position": [0, 3], "components": [
      {"class": "Body"}, {"class": "CircleCollider", "radius": 0.3}]}
  ]})");
  t.step_seconds(1);
  EXPECT_EQ(t.sounds_played(), std::vector<std::string>{"CoinPick"});
}

TEST(SoundPlay, SoundOnGameOverStopsTheMusic) {
  test::GameWorld t;
  t.load(R"({"objects": [{"name": "music", "components": [
    {"class": "SoundSource", "clip": "run", "loop": true, "playOnAwake": true},
    {"class": "SoundPlay"}]}]})");
  t.step();
  auto& music = t.component<engine::SoundSource>("music");
  // Without this check the last expectation would also pass if the music had never started.
  ASSERT_TRUE(music.is_playing());
  t.component<SoundPlay>("music").call("SoundOnGameOver");
  EXPECT_FALSE(music.is_playing());
}

}  // namespace
