// The on-screen controls in "main", drawn headless as a player sees them: not before the first
// touch, where they would cover the character of a keyboard player; after a finger touches the
// screen (anywhere, here the middle), and from the start with --touchscreen; never when the
// player chose so.

#include <gtest/gtest.h>

#include <string>

#include "engine/input/touch_controls.h"
#include "engine/render/sprite_art.h"
#include "support/headless_run.h"
#include "support/temp_dir.h"

namespace {

constexpr int kShotFrame = 240;  // past the level's start freeze

// The frame as the real program draws it headless, with the given timeline text and options.
engine::Art shot_of_main(const std::string& timeline, const std::string& options = "") {
  const test::TempDir dir;
  const auto input = dir.write("input.timeline", timeline.empty() ? "# no input\n" : timeline);
  const auto png = dir / "shot.png";
  const test::HeadlessRun run = test::run_headless(
      dir, "--scene main --frames " + std::to_string(kShotFrame) + " --input " + input.string() +
               " --set PlayerCurrentLives=3 --set PlayerCurrentHealth=3 --set PlayerMaxHealth=3 " +
               options + " --screenshot " + png.string() + " --at " + std::to_string(kShotFrame));
  EXPECT_TRUE(run.exited_ok) << run.report();
  return engine::load_art_file(png);
}

// Pixels inside the square around the stick's circle that differ between two shots.
int differing_at_the_stick(const engine::Art& a, const engine::Art& b) {
  engine::TouchControls layout;
  layout.set_screen(a.width, a.height);
  const engine::TouchControls::Circle c = layout.stick_base();
  int n = 0;
  for (int y = int(c.centre.y - c.radius); y < int(c.centre.y + c.radius); ++y)
    for (int x = int(c.centre.x - c.radius); x < int(c.centre.x + c.radius); ++x)
      for (int ch = 0; ch < 3; ++ch)
        if (a.pixel(x, y)[ch] != b.pixel(x, y)[ch]) {
          ++n;
          break;
        }
  return n;
}

}  // namespace

TEST(TouchControlsOnDemand, HiddenUntilTheFirstTouchInMain) {
  const std::string touch = "200 Touch 0.5 0.5 down\n202 Touch 0.5 0.5 up\n";
  const engine::Art never = shot_of_main(touch, "--set SettingsTouchControls=2");
  const engine::Art untouched = shot_of_main("");
  const engine::Art touched = shot_of_main(touch);
  const engine::Art touchscreen = shot_of_main("", "--touchscreen");
  ASSERT_EQ(untouched.width, never.width);
  ASSERT_EQ(untouched.rgba.size(), never.rgba.size());
  // Nothing drawn where the stick stands before a touch: the frame is the one without controls.
  EXPECT_EQ(untouched.rgba, never.rgba);
  // A whole stick is drawn after it, and from the start on a touch screen.
  const int stick = differing_at_the_stick(touched, never);
  EXPECT_GT(stick, 5000) << "pixels of the stick drawn after the touch";
  EXPECT_EQ(differing_at_the_stick(touchscreen, touched), 0);
}
