// The settings page's rows beyond the master volume: the music's and the effects' volumes, and
// the buttons for reduced flashing, the on-screen controls and full screen. Each change is in
// force at once, shows on its row and is kept in the store for the next run.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_mixer.h"
#include "engine/render/presentation_system.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/core/store_keys.h"
#include "game/ui/setting_menu.h"
#include "ui_fixture.h"

namespace {

using ui_test::UiWorld;

float mixer(const char* parameter) {
  float db = 1;
  engine::audio_mixer().get_float(parameter, db);
  return db;
}

std::string row(UiWorld& t, const char* name) {
  return t.component<engine::Label>(name).text();
}

TEST(SettingMenu, EachVolumeReachesItsMixerLevelAndIsKeptForTheNextScene) {
  struct Case {
    void (SettingMenu::*set)(float);
    const char* parameter;
    std::string_view key;
    const char* slider;
  };
  const Case cases[] = {
      {&SettingMenu::SetVolume, "volume", store_keys::kSettingsVolume, "Volume"},
      {&SettingMenu::SetMusicVolume, "musicVolume", store_keys::kSettingsMusicVolume, "Music"},
      {&SettingMenu::SetEffectsVolume, "effectsVolume", store_keys::kSettingsEffectsVolume,
       "Effects"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.parameter);
    UiWorld t;
    (t.component<SettingMenu>("SettingsPanel").*c.set)(-24.5f);
    EXPECT_EQ(mixer(c.parameter), -24.5f) << "at once";
    EXPECT_EQ(t.store().get(c.key), -2450);
    engine::audio_mixer() = engine::Mixer{};  // as a new run finds it
    t.load(ui_test::scene());
    t.step();
    EXPECT_EQ(mixer(c.parameter), -24.5f) << "given back as the scene starts";
    t.component<engine::Panel>("SettingsPanel").Open();
    EXPECT_EQ(t.component<engine::Slider>(c.slider).value(), -24.5f) << "the bar shows it";
  }
}

TEST(SettingMenu, TheButtonsSayTheirChoiceAndKeepIt) {
  UiWorld t;
  SettingMenu& menu = t.component<SettingMenu>("SettingsPanel");
  t.component<engine::Panel>("SettingsPanel").Open();
  EXPECT_EQ(row(t, "Flashing"), "Reduce flashing: off");
  EXPECT_EQ(row(t, "Touch"), "Touch controls: auto");
  EXPECT_EQ(row(t, "FullScreen"), "Full screen: off");

  menu.ToggleFlashing();
  EXPECT_EQ(row(t, "Flashing"), "Reduce flashing: on");
  EXPECT_EQ(t.store().get(store_keys::kSettingsReduceFlashing), 1);
  menu.ToggleFlashing();
  EXPECT_EQ(t.store().get(store_keys::kSettingsReduceFlashing), 0);

  struct Touch {
    const char* shown;
    int kept;
  };
  for (const Touch& next : {Touch{"always", 1}, Touch{"never", 2}, Touch{"auto", 0}}) {
    menu.NextTouchControls();
    EXPECT_EQ(row(t, "Touch"), std::string("Touch controls: ") + next.shown);
    EXPECT_EQ(t.store().get(store_keys::kSettingsTouchControls), next.kept);
  }
  t.store().set(store_keys::kSettingsTouchControls, 9);  // a store that should not say so
  menu.on_activate();
  EXPECT_EQ(row(t, "Touch"), "Touch controls: auto");

  menu.ToggleFullScreen();
  EXPECT_TRUE(engine::presentation(t.world())->full_screen()) << "asked of the window at once";
  EXPECT_EQ(row(t, "FullScreen"), "Full screen: on");
  EXPECT_EQ(t.store().get(store_keys::kSettingsFullScreen), 1);
  menu.ToggleFullScreen();
  EXPECT_FALSE(engine::presentation(t.world())->full_screen());
  EXPECT_EQ(t.store().get(store_keys::kSettingsFullScreen), 0);
}

TEST(SettingMenu, FullScreenChosenBeforeIsTakenUpAsARunStartsOnly) {
  UiWorld t;
  EXPECT_FALSE(engine::presentation(t.world())->full_screen()) << "nothing chosen";
  // The next run, with full screen chosen: its first scene asks for it.
  engine::process().reset();
  t.store().set(store_keys::kSettingsFullScreen, 1);
  t.load(ui_test::scene());
  t.step();
  engine::Presentation& screen = *engine::presentation(t.world());
  bool on = false;
  EXPECT_TRUE(screen.take_full_screen_request(on) && on);
  // The player leaves full screen by the window's own key (F11): later scenes leave it so.
  screen.set_full_screen_shown(false);
  t.load(ui_test::scene());
  t.step();
  EXPECT_FALSE(screen.take_full_screen_request(on));
}

}  // namespace
