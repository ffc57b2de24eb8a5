// Background loads and their logged progress, the load zone, and the level-start freeze.

#include <gtest/gtest.h>

#include <string>

#include "engine/audio/sound_source.h"
#include "engine/object/object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/level/scene_loading.h"
#include "support/game_world.h"

namespace {

TEST(loadlevel, TheLoggedProgressIsTheLoadersDividedByNineTenthsWithinZeroAndOne) {
  struct Case {
    float loader, shown;
  };
  // The loader's 0.45 gives 0.45 / 0.9 = 0.5. From 0.9 on the quotient reaches or passes 1, as
  // 0.95 / 0.9 = 1.06 does, and is held at 1.
  for (const Case& c : {Case{0, 0}, Case{0.45f, 0.5f}, Case{0.9f, 1}, Case{0.95f, 1}, Case{1, 1}})
    EXPECT_FLOAT_EQ(shown_load_progress(c.loader), c.shown) << c.loader;
}

constexpr const char* kMapButton = R"({"objects": [
  {"name": "loader", "components": [{"class": "loadlevel"}]},
  {"name": "button", "components": [{"class": "Button", "target": "loader",
                                     "method": "LoadLevel", "argument": 2}]}]})";

TEST(loadlevel, AButtonWithABuildIndexLoadsThatSceneInTheBackgroundLoggingItsProgress) {
  test::GameWorld t;
  t.load(kMapButton);
  t.step();
  // The log size is taken before the click so that only lines written by the load are examined.
  const size_t before = t.log().size();
  t.component<engine::Button>("button").click();
  EXPECT_TRUE(t.step_until([&] { return t->scene().name == "Level-Select"; }, 10));
  std::vector<std::string> logged(t.log().begin() + static_cast<long>(before), t.log().end());
  ASSERT_FALSE(logged.empty());
  EXPECT_EQ(logged.front(), "0");
  EXPECT_EQ(t->scene_list().name_at(2), "Level-Select");
}

TEST(loadlevel, ATapAgainWhileTheFirstLoadRunsStartsAnotherAndBothEndWithTheMap) {
  test::GameWorld t;
  t.load(kMapButton);
  t.step();
  auto& button = t.component<engine::Button>("button");
  button.click();
  t.step();  // the first load is under way, its sequence waiting on it
  button.click();
  // Read after the second click, so lines logged by the click itself do not count towards the two
  // expected below.
  const size_t before = t.log().size();
  EXPECT_TRUE(t.step_until([&] { return t->scene().name == "Level-Select"; }, 10));
  // Both sequences log while they wait; the first one's load was taken over by the second.
  EXPECT_GE(t.log().size() - before, 2u);
}

// Both bodies carry the tag "Player" and differ only in name. Without gravity they stay where a
// test puts them, and both start outside the zone, which spans x = -1 to 1.
std::string zone_scene() {
  return R"({"objects": [
    {"name": "player", "tag": "Player", "position": [-5, 0], "components": [
      {"class": "Body", "gravityScale": 0}, {"class": "BoxCollider", "size": [0.6, 1.4]}]},
    {"name": "enemy", "tag": "Player", "position": [-9, 0], "components": [
      {"class": "Body", "gravityScale": 0}, {"class": "BoxCollider", "size": [0.6, 1.4]}]},
    {"name": "zone", "components": [{"class": "BoxCollider", "size": [2, 2], "isTrigger": true},
                                    {"class": "LevelLoad", "levelToLoad": "gamedone"}]}]})";
}

TEST(LevelLoad, OnlyTheObjectNamedPlayerArmsItAndFire2ThenLoadsItsScene) {
  test::GameWorld t;
  t.load(zone_scene());
  t.step();
  t.press("Fire2");  // outside the zone
  t.step(5);
  t.object("enemy").set_position({0, 0, 0});  // tagged like the player, but not named so
  // Not each frame holds a physics step, so a few frames are needed before an entry can be
  // reported.
  t.step(3);
  EXPECT_FALSE(t.component<LevelLoad>("zone").playerinZone);
  t.press("Fire2");
  t.step(5);
  EXPECT_EQ(t->scene().name, "fixture");

  t.object("player").set_position({0, 0, 0});
  t.step(3);
  EXPECT_TRUE(t.component<LevelLoad>("zone").playerinZone);
  t.press("Fire2");
  EXPECT_TRUE(t.step_until([&] { return t->scene().name == "gamedone"; }, 10));
}

// The first freeze gets the clip "Jump" and later ones "select", so the play counts tell whose
// sound was heard. All of them share the one countdown object.
std::string freeze_scene(int count) {
  std::string objects;
  for (int i = 0; i < count; ++i)
    objects += R"({"name": "freeze)" + std::to_string(i) + R"(", "components": [
      {"class": "SoundSource", "clip": )" +
               (i == 0 ? std::string(R"("Jump")") : R"("select")") +
               R"(}, {"class": "delayStart", "countDown": "countdown"}]},)";
  return R"({"objects": [)" + objects + R"({"name": "countdown"}]})";
}

TEST(delayStart, HoldsTheLevelForThreeSecondsOfRealTimeAtAnyFrameRate) {
  for (float fps : {30.0f, 60.0f, 144.0f}) {
    SCOPED_TRACE(fps);
    test::GameWorld t;
    t.load(freeze_scene(1));
    t->step(1 / fps);
    EXPECT_FLOAT_EQ(t->clock().time_scale(), 0);
    // The condition looks one frame ahead, so the last frame checked still ends before 2.99 s at
    // each of the rates.
    while (t.real_time() + 1 / fps < 2.99) {
      t->step(1 / fps);
      ASSERT_FLOAT_EQ(t->clock().time_scale(), 0) << "at " << t.real_time();
    }
    // At 30 and 60 frames a second a single frame is longer than 0.01 s, so there not even the
    // first one may advance game time.
    EXPECT_LT(t.time(), 0.01);  // game time stood still
    EXPECT_TRUE(t.find("countdown"));
    while (t.real_time() < 3.0 + 1.5 / fps) t->step(1 / fps);
    // The loop above runs up to one and a half frames past 3 s, 0.05 s at 30 frames a second,
    // because the end can only fall on a frame boundary.
    EXPECT_FLOAT_EQ(t->clock().time_scale(), 1);
    EXPECT_EQ(t.find("countdown"), nullptr);
    EXPECT_EQ(t.plays_of("Jump"), 1);
  }
}

TEST(delayStart, TheLevelStartCountsThreeTwoOneOnRealTimeThenGoes) {
  test::GameWorld t;
  t.load(R"({"objects": [{"template": "LevelStart"}]})");
  std::vector<std::string> shown;
  // 200 frames are about 3.3 s, a cap that keeps the test finite if the countdown never goes away.
  for (int i = 0; i < 200; ++i) {
    t.step();
    engine::Object* c = t.find("countdown");
    if (!c) break;
    const std::string text = c->get<engine::Label>()->text();
    // A text is recorded only when it differs from the last one, so the many frames showing the
    // same number leave one entry.
    if (shown.empty() || shown.back() != text) shown.push_back(text);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1"}));
  EXPECT_EQ(t.find("countdown"), nullptr);
  EXPECT_NEAR(t.real_time(), 3.0, 0.02);
  EXPECT_EQ(t.plays_of("presstart"), 1);
}

TEST(delayStart, AResumeDuringTheFreezeLetsTimeRunAndTheEndStillSetsItToOne) {
  test::GameWorld t;
  t.load(freeze_scene(1));
  t.step(60);
  t->clock().set_time_scale(1);  // a pause menu's resume
  t.step(30);
  // Half a second has passed since the resume, so game time is near 0.5 although the countdown is
  // still there.
  EXPECT_GT(t.time(), 0.4);
  EXPECT_TRUE(t.find("countdown"));
  t->clock().set_time_scale(0);  // paused again: the freeze's end does not wait for it
  // 1 s frozen, 0.5 s running and 1.6 s paused make 3.1 s of real time, just past the freeze's
  // end, which overrides the pause.
  t.step_seconds(1.6f);
  EXPECT_FLOAT_EQ(t->clock().time_scale(), 1);
}

TEST(delayStart, TwoFreezesBothEndByPlayingTheSoundOfTheOneThatInitialisedLast) {
  test::GameWorld t;
  t.load(freeze_scene(2));
  t.step_seconds(3.2f);
  // Each freeze plays a sound at its own end, but both use the clip of the second object, so
  // "select" is heard twice and "Jump" not at all.
  EXPECT_EQ(t.plays_of("select"), 2);
  EXPECT_EQ(t.plays_of("Jump"), 0);
}

}  // namespace
