// Interface panels with keyboard and gamepad focus: the arrows move the focus to the nearest
// button in their direction (repeating while held, on real time), "Jump", "Start" and "Submit"
// press the focused button, "Cancel" presses the panel's cancel button, and a press the panel
// used reaches no script. The panel opened last is on top and modal; adjustable sliders take
// left and right and a drag; shortcuts press their button while a press could reach it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/probe/probe_scripts.h"
#include "engine/ui/button.h"
#include "engine/ui/panel.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_focus.h"
#include "engine/ui/ui_pointer.h"
#include "support/test_world.h"

namespace {

// Keeps every value a slider sent it.
class Taker : public engine::Script {
 public:
  std::vector<float> values;
  void Take(float v) { values.push_back(v); }
  static void describe(engine::ClassBuilder<Taker>& c) { c.method("Take", &Taker::Take); }
};

// Counts the presses that reach the scripts' frame moments.
class PressWatch : public engine::Script {
 public:
  int jump = 0, start = 0, submit = 0, cancel = 0, fire1 = 0;
  void on_frame() override {
    const engine::Input& in = world().input();
    jump += in.pressed("Jump");
    start += in.pressed("Start");
    submit += in.pressed("Submit");
    cancel += in.pressed("Cancel");
    fire1 += in.pressed("Fire1");
  }
};

void register_focus_classes() {
  probe::register_classes();
  static bool done = false;
  if (done) return;
  done = true;
  engine::registry().add<Taker>("Taker");
  engine::registry().add<PressWatch>("PressWatch");
}

// Each button counts its own clicks (a Counter beside it). On the 1280 x 720 reference screen
// "menu" is a column top / middle / bottom / back with "right" beside middle.
constexpr const char* kScene = R"({"objects": [
  {"name": "watch", "components": [{"class": "PressWatch"}]},
  {"name": "hudButton", "components": [
    {"class": "Counter"},
    {"class": "Button", "target": "hudButton", "method": "Tick", "shortcut": "Fire1",
     "anchor": "top-right", "size": [80, 80]}]},
  {"name": "menu", "active": false, "components": [
    {"class": "Panel", "first": "menu/middle", "cancel": "menu/back"}], "children": [
    {"name": "top", "components": [{"class": "Counter"},
      {"class": "Button", "target": "menu/top", "method": "Tick", "offset": [0, 100]}]},
    {"name": "middle", "components": [{"class": "Counter"},
      {"class": "Button", "target": "menu/middle", "method": "Tick"}]},
    {"name": "right", "components": [{"class": "Counter"},
      {"class": "Button", "target": "menu/right", "method": "Tick", "offset": [300, 0]}]},
    {"name": "bottom", "components": [{"class": "Counter"}, {"class": "Recorder", "label": "b"},
      {"class": "Button", "target": "menu/bottom", "method": "Tick", "hoverMethod": "Ping",
       "offset": [0, -100]}]},
    {"name": "back", "components": [{"class": "Counter"},
      {"class": "Button", "target": "menu/back", "method": "Tick", "offset": [0, -200]}]}
  ]},
  {"name": "plain", "active": false, "components": [
    {"class": "Panel", "hidesControls": false}], "children": [
    {"name": "only", "components": [{"class": "Counter"},
      {"class": "Button", "target": "plain/only", "method": "Tick", "offset": [0, -300]}]}
  ]},
  {"name": "settings", "active": false, "components": [
    {"class": "Panel", "back": "menu", "cancel": "settings/done"}], "children": [
    {"name": "volume", "components": [{"class": "Taker"},
      {"class": "Slider", "minValue": -80, "maxValue": 0, "value": -40, "step": 10,
       "target": "settings/volume", "method": "Take", "offset": [0, 100], "size": [400, 40]}]},
    {"name": "done", "components": [
      {"class": "Button", "target": "settings", "method": "Close"}]}
  ]}
]})";

class Focus : public testing::Test {
 protected:
  Focus() : t(register_focus_classes) { t.load(kScene); }

  engine::Panel& panel(const char* name) { return t.component<engine::Panel>(name); }
  int clicks(const char* button) { return t.component<probe::Counter>(button).calls; }
  std::string focused() {
    engine::UiElement* e = engine::focused_element(t.world());
    return e ? e->object().name() : "";
  }
  PressWatch& watch() { return t.component<PressWatch>("watch"); }
  // Pushes an axis for one frame, then lets it go for one.
  void tap(const char* axis, float value) {
    t.set_axis(axis, value);
    t.step();
    t.set_axis(axis, 0);
    t.step();
  }

  test::TestWorld t;
};

TEST_F(Focus, OpensOnItsFirstButtonAndTheArrowsMoveToTheNearestOneThatWay) {
  EXPECT_EQ(focused(), "") << "no panel is up";
  panel("menu").Open();
  t.step();
  EXPECT_EQ(focused(), "middle");
  struct Move {
    const char* axis;
    float value;
    const char* lands_on;
  };
  const Move moves[] = {
      {"Vertical", 1, "top"},       {"Vertical", -1, "middle"},
      {"Horizontal", 1, "right"},   {"Horizontal", 1, "right"},  // nothing further right: it stays
      {"Horizontal", -1, "middle"}, {"Vertical", -1, "bottom"},
      {"Vertical", -1, "back"},     {"Vertical", -1, "back"},
  };
  for (const Move& m : moves) {
    tap(m.axis, m.value);
    EXPECT_EQ(focused(), m.lands_on) << m.axis << " " << m.value;
  }
  // Moving onto a button calls its hover method, as the mouse does.
  EXPECT_EQ(t.component<probe::Recorder>("bottom").count, 1);
}

TEST_F(Focus, AHeldArrowRepeatsOnRealTimeWhileGameTimeStandsStill) {
  t->clock().set_time_scale(0);
  panel("menu").Open();
  t.set_axis("Vertical", 1);
  t.step();
  EXPECT_EQ(focused(), "top");
  t.set_axis("Vertical", -1);
  t.step();
  EXPECT_EQ(focused(), "middle");
  const int frames_before_repeat =
      static_cast<int>(engine::UiFocus::kRepeatDelay / test::TestWorld::kFrame) - 1;
  t.step(frames_before_repeat);
  EXPECT_EQ(focused(), "middle");
  t.step(2);
  EXPECT_EQ(focused(), "bottom") << "held past the delay: one repeat";
  t.step(static_cast<int>(engine::UiFocus::kRepeatEvery / test::TestWorld::kFrame) + 1);
  EXPECT_EQ(focused(), "back");
}

TEST_F(Focus, JumpEnterAndSubmitPressTheFocusedButtonAndNoScriptSeesThePress) {
  panel("menu").Open();
  t.step();
  int expected = 0;
  for (const char* button : {"Jump", "Start", "Submit"}) {
    SCOPED_TRACE(button);
    t.press(button);
    t.step(2);
    EXPECT_EQ(clicks("middle"), ++expected);
  }
  EXPECT_EQ(watch().jump + watch().start + watch().submit, 0);
  // With no panel up the presses are the game's again.
  panel("menu").Close();
  t.press("Jump");
  t.step(2);
  EXPECT_EQ(watch().jump, 1);
  EXPECT_EQ(clicks("middle"), expected);
}

TEST_F(Focus, CancelPressesThePanelsCancelButtonElseItIsLeftToTheScripts) {
  panel("menu").Open();
  t.press("Cancel");
  t.step(2);
  EXPECT_EQ(clicks("back"), 1);
  EXPECT_EQ(watch().cancel, 0);

  panel("plain").Open();  // no cancel button
  t.press("Cancel");
  t.step(2);
  EXPECT_EQ(watch().cancel, 1);
  EXPECT_EQ(clicks("back"), 1) << "the menu below is not on top";
}

TEST_F(Focus, ThePanelOpenedLastIsOnTopAndEverythingElseIsBehindIt) {
  engine::Button& hud = t.component<engine::Button>("hudButton");
  engine::Button& middle = t.component<engine::Button>("middle");
  const engine::Vec2 middle_at{640, 360}, hud_at{1240, 40};
  EXPECT_EQ(engine::UiPointer::button_at(t.world(), hud_at, 1280, 720), &hud);
  EXPECT_FALSE(engine::controls_hidden_by_panel(t.world()));

  panel("menu").Open();
  EXPECT_EQ(engine::top_panel(t.world()), &panel("menu"));
  EXPECT_EQ(engine::UiPointer::button_at(t.world(), middle_at, 1280, 720), &middle);
  EXPECT_EQ(engine::UiPointer::button_at(t.world(), hud_at, 1280, 720), nullptr);
  EXPECT_TRUE(engine::hidden_by_panel(t.world(), hud));
  EXPECT_FALSE(engine::hidden_by_panel(t.world(), middle));
  EXPECT_TRUE(engine::controls_hidden_by_panel(t.world()));

  panel("plain").Open();
  EXPECT_EQ(engine::top_panel(t.world()), &panel("plain"));
  EXPECT_EQ(engine::UiPointer::button_at(t.world(), middle_at, 1280, 720), nullptr);
  EXPECT_TRUE(engine::hidden_by_panel(t.world(), middle));
  EXPECT_TRUE(engine::controls_hidden_by_panel(t.world())) << "the menu below still hides them";
  panel("menu").Close();
  EXPECT_FALSE(engine::controls_hidden_by_panel(t.world())) << "plain leaves them";

  panel("plain").Close();
  EXPECT_EQ(engine::top_panel(t.world()), nullptr);
  EXPECT_FALSE(engine::hidden_by_panel(t.world(), hud));
}

TEST_F(Focus, OpenAndCloseSwapWithTheBackPanelWhichReopensOnItsFirstButton) {
  panel("menu").Open();
  tap("Vertical", -1);
  EXPECT_EQ(focused(), "bottom");
  panel("settings").Open();
  EXPECT_FALSE(t.find_any("menu")->active());
  EXPECT_TRUE(t.find_any("settings")->active());
  t.step();
  EXPECT_EQ(focused(), "volume");

  t.press("Cancel");  // the settings' cancel button closes them
  t.step(2);
  EXPECT_FALSE(t.find_any("settings")->active());
  EXPECT_TRUE(t.find_any("menu")->active());
  EXPECT_EQ(focused(), "middle");
  EXPECT_EQ(watch().cancel, 0);
}

TEST_F(Focus, AnAdjustableSliderTakesLeftAndRightByItsStepAndADragAlongTheBar) {
  panel("settings").Open();
  t.step();
  Taker& taker = t.component<Taker>("volume");
  engine::Slider& volume = t.component<engine::Slider>("volume");
  for (float v : {1.0f, 1.0f, -1.0f}) tap("Horizontal", v);
  EXPECT_EQ(taker.values, (std::vector<float>{-30, -20, -30}));
  volume.set_value(0);
  tap("Horizontal", 1);  // already at the top: no change, no call
  EXPECT_EQ(taker.values.size(), 3u);
  EXPECT_EQ(focused(), "volume") << "left and right stay on the slider";

  // The bar spans x 440..840 at y 240..280 on the reference screen.
  engine::UiPointer pointer;
  EXPECT_TRUE(pointer.down(t.world(), 1, {440, 260}, 1280, 720));
  pointer.move(t.world(), 1, {640, 300}, 1280, 720);  // off the bar's height: still held
  pointer.up(t.world(), 1, {640, 300}, 1280, 720);
  pointer.move(t.world(), 1, {840, 260}, 1280, 720);  // let go: no longer follows
  EXPECT_EQ(taker.values, (std::vector<float>{-30, -20, -30, -80, -40}));

  tap("Vertical", -1);
  EXPECT_EQ(focused(), "done");
}

TEST_F(Focus, AShortcutPressesItsButtonWhileAPressCouldReachIt) {
  t.press("Fire1");
  t.step(2);
  EXPECT_EQ(clicks("hudButton"), 1);
  EXPECT_EQ(watch().fire1, 0) << "the press was the button's";
  panel("menu").Open();
  t.press("Fire1");
  t.step(2);
  EXPECT_EQ(clicks("hudButton"), 1) << "behind the menu";
  EXPECT_EQ(watch().fire1, 1);
  panel("menu").Close();
  t.press("Fire1");
  t.step(2);
  EXPECT_EQ(clicks("hudButton"), 2);
}

}  // namespace
