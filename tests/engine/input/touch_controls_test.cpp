// The on-screen controls: fingers in normalised screen coordinates to axes and buttons.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/input/input.h"
#include "engine/input/touch_controls.h"

namespace {

using engine::Finger;
using engine::TouchButton;
using engine::TouchControls;
using engine::Vec2;

constexpr int kW = 1280, kH = 720;

// A finger resting at a pixel position (it went down there).
Finger at(int64_t id, Vec2 px) {
  return {id, {px.x / kW, px.y / kH}, {px.x / kW, px.y / kH}};
}
// A finger that went down at one pixel position and has moved to another.
Finger moved(int64_t id, Vec2 from, Vec2 to) {
  return {id, {to.x / kW, to.y / kH}, {from.x / kW, from.y / kH}};
}

class TouchControlsTest : public testing::Test {
 protected:
  TouchControlsTest() {
    controls.set_settings({});  // dead zone 0.15
    controls.set_screen(kW, kH);
    controls.set_touch_in_use(true);  // a finger is what the player uses
  }
  Vec2 stick_px(float dx, float dy) {  // dx, dy in stick radii, y up
    TouchControls::Circle c = controls.stick_base();
    return {c.centre.x + dx * c.radius, c.centre.y - dy * c.radius};
  }
  Vec2 centre(TouchButton b) { return controls.button(b).centre; }
  TouchControls controls;
};

TEST_F(TouchControlsTest, StickReadsTheFingerWithADeadZoneAndClamping) {
  struct Case {
    const char* name;
    Vec2 push;  // in stick radii
    Vec2 expected;
  };
  const float half = (0.5f - 0.15f) / 0.85f;
  const Case cases[] = {
      {"centre", {0, 0}, {0, 0}},
      {"inside the dead zone", {0.1f, -0.1f}, {0, 0}},
      {"rim to the right", {1, 0}, {1, 0}},
      {"half way up", {0, 0.5f}, {0, half}},
      {"half way down-left", {-0.3f, -0.4f}, {-0.6f * half, -0.8f * half}},
      {"beyond the rim", {3, 4}, {0.6f, 0.8f}},  // held at length 1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Vec2 start = stick_px(0, 0);
    controls.update({moved(1, start, stick_px(c.push.x, c.push.y))});
    EXPECT_NEAR(controls.stick().x, c.expected.x, 1e-4);
    EXPECT_NEAR(controls.stick().y, c.expected.y, 1e-4);
  }
}

TEST_F(TouchControlsTest, TheStickKeepsTheFingerThatGrabbedItWhereverItGoes) {
  // Went down on the stick, then slid across the screen: still the stick, pushed fully right.
  controls.update({moved(1, stick_px(0.2f, 0), centre(TouchButton::Jump))});
  EXPECT_NEAR(controls.stick().x, 1, 1e-3);
  EXPECT_FALSE(controls.held(TouchButton::Jump));
  // A finger that went down elsewhere does not grab the stick by sliding onto it.
  controls.update({moved(2, {640, 100}, stick_px(1, 0))});
  EXPECT_EQ(controls.stick().x, 0);
}

TEST_F(TouchControlsTest, EveryFingerCountsSoOneHeldButtonNeverBlocksAnother) {
  struct Case {
    const char* name;
    std::vector<Finger> fingers;
    bool jump, action, fire3;
    float stick_x;
  };
  const Vec2 jump = centre(TouchButton::Jump), action = centre(TouchButton::Action),
             fire3 = centre(TouchButton::Throw);
  // Just outside the drawn jump button, still inside its larger touch area.
  const Vec2 jump_edge{jump.x + controls.button(TouchButton::Jump).radius * 1.2f, jump.y};
  const Case cases[] = {
      {"nothing", {}, false, false, false, 0},
      {"jump alone", {at(1, jump)}, true, false, false, 0},
      {"touch area larger than the drawing", {at(1, jump_edge)}, true, false, false, 0},
      {"stick and jump", {at(1, stick_px(1, 0)), at(2, jump)}, true, false, false, 1},
      {"jump held, action added", {at(1, jump), at(2, action)}, true, true, false, 0},
      {"all three and the stick",
       {at(1, fire3), at(2, stick_px(-1, 0)), at(3, action), at(4, jump)},
       true,
       true,
       true,
       -1},
      {"empty screen", {at(1, {640, 360})}, false, false, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    controls.update(c.fingers);
    EXPECT_EQ(controls.held(TouchButton::Jump), c.jump);
    EXPECT_EQ(controls.held(TouchButton::Action), c.action);
    EXPECT_EQ(controls.held(TouchButton::Throw), c.fire3);
    EXPECT_NEAR(controls.stick().x, c.stick_x, 1e-4);
  }
}

TEST_F(TouchControlsTest, LayoutScalesWithTheScreenAndTheSettingAndStaysInTheCorners) {
  controls.set_screen(2560, 1440);
  TouchControls::Circle big = controls.stick_base();
  EXPECT_NEAR(big.radius, 2 * 110, 1e-3);
  EXPECT_NEAR(big.centre.y, 1440 - 2 * 180, 1e-3);
  // A phone in landscape, wider than 16:9: the buttons stay at the right edge.
  controls.set_screen(2340, 1080);
  EXPECT_NEAR(controls.button(TouchButton::Jump).centre.x, 2340 - 1.5f * 150, 1e-3);
  engine::TouchSettings s;
  s.scale = 0.5f;
  controls.set_settings(s);
  EXPECT_NEAR(controls.button(TouchButton::Jump).radius, 0.75f * 72, 1e-3);
}

// When the controls show, by the player's choice and the device in use: hidden ones are not
// read either, so a finger where a hidden button would be presses nothing.
TEST_F(TouchControlsTest, ShowAsChosenAndReadOnlyWhenShown) {
  using engine::TouchShow;
  struct Case {
    const char* name;
    TouchShow show;
    bool touch_in_use, settings_visible, panel_up;
    bool shown;
  };
  const Case cases[] = {
      {"auto, a finger last", TouchShow::Auto, true, true, false, true},
      {"auto, a key or a pad last", TouchShow::Auto, false, true, false, false},
      {"always, a key last", TouchShow::Always, false, true, false, true},
      {"never, a finger last", TouchShow::Never, true, true, false, false},
      {"always, but off in the input settings", TouchShow::Always, true, false, false, false},
      {"always, under a pause panel", TouchShow::Always, true, true, true, false},
  };
  const Vec2 jump = centre(TouchButton::Jump);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::TouchSettings s;
    s.visible = c.settings_visible;
    controls.set_settings(s);
    controls.set_show(c.show);
    controls.set_touch_in_use(c.touch_in_use);
    controls.set_hidden_by_panel(c.panel_up);
    controls.update({at(1, jump), at(2, stick_px(1, 0))});
    EXPECT_EQ(controls.visible(), c.shown);
    EXPECT_EQ(controls.held(TouchButton::Jump), c.shown);
    EXPECT_EQ(controls.stick().x != 0, c.shown);
  }
}

TEST_F(TouchControlsTest, FeedsTheNamedAxesAndButtons) {
  engine::Input input;
  controls.update({at(1, stick_px(-1, 0)), at(2, centre(TouchButton::Action))});
  controls.feed(input);
  input.sample();
  EXPECT_NEAR(input.axis("Horizontal"), -1, 1e-4);
  EXPECT_TRUE(input.pressed("Fire2"));
  EXPECT_FALSE(input.held("Jump"));
  controls.update({});
  controls.feed(input);
  input.sample();
  EXPECT_EQ(input.axis("Horizontal"), 0);
  EXPECT_TRUE(input.released("Fire2"));
}

}  // namespace
