// The main menu's settings page worked as a player works it, in the real game headless: by the
// named inputs that keys and pads both give (arrows or the stick, Enter or A) and by a finger.
// What each run chose is in the store it leaves.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/headless_run.h"
#include "support/temp_dir.h"

namespace {

int32_t kept(const nlohmann::json& dump, const char* key) {
  return dump["store"].value(key, 0);
}

TEST(SettingsPages, TheMainMenusPageByKeysAndPads) {
  const test::TempDir dir;
  // Down twice to Settings and open it (the focus starts on the volume); down to the music, one
  // step left; down to the effects, two left; down to each button and press it (the touch
  // controls twice).
  const auto keys = dir.write("keys.timeline", R"(
10 Vertical -1
11 Vertical 0
20 Vertical -1
21 Vertical 0
30 Start down
31 Start up
40 Vertical -1
41 Vertical 0
50 Horizontal -1
51 Horizontal 0
60 Vertical -1
61 Vertical 0
70 Horizontal -1
71 Horizontal 0
80 Horizontal -1
81 Horizontal 0
90 Vertical -1
91 Vertical 0
100 Jump down
101 Jump up
110 Vertical -1
111 Vertical 0
120 Start down
121 Start up
130 Start down
131 Start up
140 Vertical -1
141 Vertical 0
150 Start down
151 Start up
)");
  const nlohmann::json dump =
      test::headless_dump(dir, "--scene Game-Menu --frames 160 --input " + keys.string());
  EXPECT_EQ(kept(dump, "SettingsVolume"), 0);
  EXPECT_EQ(kept(dump, "SettingsMusicVolume"), -800);
  EXPECT_EQ(kept(dump, "SettingsEffectsVolume"), -1600);
  EXPECT_EQ(kept(dump, "SettingsReduceFlashing"), 1);
  EXPECT_EQ(kept(dump, "SettingsTouchControls"), 2);
  EXPECT_EQ(kept(dump, "SettingsFullScreen"), 1);
  EXPECT_EQ(dump["mixer"]["musicVolume"], -8);
  EXPECT_EQ(dump["mixer"]["effectsVolume"], -16);
}

TEST(SettingsPages, TheMainMenusPageByTouch) {
  const test::TempDir dir;
  // Fractions of the screen: Settings on the menu, the music bar's middle, then the flashing
  // and touch-controls buttons.
  const auto taps = dir.write("taps.timeline", R"(
10 Touch 0.5 0.618 down
11 Touch 0.5 0.618 up
20 Touch 0.594 0.333 down
21 Touch 0.594 0.333 up
30 Touch 0.5 0.507 down
31 Touch 0.5 0.507 up
40 Touch 0.5 0.590 down
41 Touch 0.5 0.590 up
)");
  const nlohmann::json dump =
      test::headless_dump(dir, "--scene Game-Menu --frames 50 --input " + taps.string());
  EXPECT_NEAR(kept(dump, "SettingsMusicVolume"), -4000, 100) << "half way: -40 dB";
  EXPECT_EQ(kept(dump, "SettingsReduceFlashing"), 1);
  EXPECT_EQ(kept(dump, "SettingsTouchControls"), 1);
  EXPECT_EQ(kept(dump, "SettingsFullScreen"), 0);
}

}  // namespace
