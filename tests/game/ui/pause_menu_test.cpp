// Pausing: "Cancel" pauses and resumes (panel, game time, music, controller, the sound
// "paused" each time), the ways back to the title, and the volume setting, which reaches the
// mixer untouched, changes what is heard and is kept for the next run.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_system.h"
#include "engine/physics/layers.h"
#include "engine/ui/slider.h"
#include "game/core/game_layers.h"
#include "game/core/store_keys.h"
#include "game/ui/setting_menu.h"
#include "ui_fixture.h"

namespace {

using ui_test::UiWorld;

float mixer_volume() {
  float db = 0;
  engine::audio_mixer().get_float("volume", db);
  return db;
}

TEST(PauseMenu, CancelTwicePausesAndResumesWithTheSoundBothTimes) {
  UiWorld t;
  ASSERT_TRUE(t.music().is_playing());
  t.press("Cancel");
  t.step(2);
  EXPECT_TRUE(PauseMenu::GameIsPaused());
  EXPECT_TRUE(t.shown("PausePanel"));
  EXPECT_EQ(t.time_scale(), 0);
  EXPECT_TRUE(t.music().is_paused());
  EXPECT_FALSE(t.controller().enabled());
  EXPECT_EQ(t.plays_of("paused"), 1);
  const double music_at = t.music().time();

  t.press("Cancel");
  t.step(2);
  EXPECT_FALSE(PauseMenu::GameIsPaused());
  EXPECT_FALSE(t.shown("PausePanel"));
  EXPECT_EQ(t.time_scale(), 1);
  EXPECT_TRUE(t.music().is_playing());
  EXPECT_GE(t.music().time(), music_at) << "the music goes on from where it stopped";
  EXPECT_TRUE(t.controller().enabled());
  EXPECT_EQ(t.plays_of("paused"), 2);
}

TEST(PauseMenu, TheFocusedResumeButtonAndTheSettingsPageWorkWithoutTouchingCancel) {
  UiWorld t;
  t.pause().Pause();
  t.step();
  // Down to "Settings", open it: Cancel there goes back to the pause panel, not to the game.
  t.set_axis("Vertical", -1);
  t.step();
  t.set_axis("Vertical", 0);
  t.press("Jump");
  t.step(2);
  EXPECT_TRUE(t.shown("SettingsPanel"));
  EXPECT_FALSE(t.shown("PausePanel"));
  t.press("Cancel");
  t.step(2);
  EXPECT_TRUE(t.shown("PausePanel"));
  EXPECT_TRUE(PauseMenu::GameIsPaused());
  // The pause panel opens on "Resume" again.
  t.press("Jump");
  t.step(2);
  EXPECT_FALSE(PauseMenu::GameIsPaused());
  EXPECT_EQ(t.time_scale(), 1);
}

TEST(PauseMenu, LoadMenuLeavesTheGameRunningAndEndsAPassThrough) {
  UiWorld t;
  t.pause().Pause();
  set_player_enemy_contacts(false);  // a hit's pass-through period, frozen by the pause
  t.pause().LoadMenu();
  EXPECT_FALSE(PauseMenu::GameIsPaused());
  EXPECT_EQ(t.time_scale(), 1);
  EXPECT_TRUE(t.music().is_playing());
  EXPECT_TRUE(engine::physics_layers().contacts(kPlayerLayer, kEnemyLayer));
  EXPECT_TRUE(engine::physics_layers().contacts(kPlayerLayer, kEnemyLayer2));
}

TEST(PauseMenu, QuitKeepsThePauseFlagSoTheNextLevelsFirstCancelResumes) {
  UiWorld t;
  t.pause().Pause();
  engine::Object* panel = t.find_any("PausePanel");
  t.object("score").add<paused>()->Pause = panel;
  t.component<paused>("score").Quit();
  EXPECT_TRUE(PauseMenu::GameIsPaused());
  EXPECT_FALSE(panel->active());
  EXPECT_EQ(t.time_scale(), 1);
  t.step();
  EXPECT_EQ(t->scene().name, "Menu");

  t.load(ui_test::scene(""));  // the next level
  t.step();
  t.press("Cancel");  // the game already runs: this resumes
  t.step(2);
  EXPECT_FALSE(PauseMenu::GameIsPaused());
  EXPECT_FALSE(t.shown("PausePanel"));
  t.press("Cancel");
  t.step(2);
  EXPECT_TRUE(PauseMenu::GameIsPaused());
  EXPECT_TRUE(t.shown("PausePanel"));
}

TEST(SettingMenu, TheVolumeReachesTheMixerUntouchedAndChangesWhatIsHeard) {
  UiWorld t;
  SettingMenu& settings = t.component<SettingMenu>("SettingsPanel");
  auto* audio = t->system<engine::AudioSystem>();
  ASSERT_NE(audio, nullptr);
  auto music_gain = [&] {
    for (const auto& v : audio->voices())
      if (v.main) return v.gain;
    return -1.0f;
  };
  t.step(61);  // the level's music has faded in
  const float full = music_gain();
  for (float db : {-12.34f, -80.0f, 0.0f}) {
    settings.SetVolume(db);
    t.step();
    EXPECT_EQ(mixer_volume(), db);
    EXPECT_NEAR(music_gain(), db <= -80 ? 0 : full * std::pow(10.0f, db / 20), 1e-5) << db;
  }
  settings.SetVolume(-200);  // outside the mixer's range: the mixer holds it at silence
  EXPECT_EQ(mixer_volume(), engine::Mixer::kSilentDb);
}

TEST(SettingMenu, TheSliderSetsTheVolumeAndItIsKeptForTheNextRun) {
  int32_t kept = 0;
  {
    UiWorld t;
    t.pause().Pause();
    t.component<engine::Panel>("SettingsPanel").Open();
    t.step();
    EXPECT_EQ(t.component<engine::Slider>("Volume").value(), 0) << "shows the volume heard";
    for (int i = 0; i < 2; ++i) {
      t.set_axis("Horizontal", -1);
      t.step();
      t.set_axis("Horizontal", 0);
      t.step();
    }
    EXPECT_EQ(mixer_volume(), -16);
    kept = t.store().get(store_keys::kSettingsVolume);
    EXPECT_EQ(kept, -1600);
  }
  // A new run: fresh process, the same store.
  UiWorld t2(0, 2, "");
  EXPECT_EQ(mixer_volume(), 0) << "nothing kept in this fresh store";
  t2.store().set(store_keys::kSettingsVolume, kept);
  t2.load(ui_test::scene());
  t2.step();
  EXPECT_EQ(mixer_volume(), -16);
  t2.pause().Pause();
  t2.component<engine::Panel>("SettingsPanel").Open();
  EXPECT_EQ(t2.component<engine::Slider>("Volume").value(), -16);
}

}  // namespace
