// Buttons call a method by name on the first script of their target that has it; disabled or
// inactive buttons do nothing; presses reach the button drawn on top.
#include <gtest/gtest.h>

#include "engine/base/error.h"
#include "engine/probe/probe_scripts.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_pointer.h"
#include "support/test_world.h"

namespace {

// A Recorder (method "Ping") before a Counter (method "Tick") on the target; a centred button
// 200 x 100 reference pixels.
constexpr const char* kScene = R"({"objects": [
  {"name": "target", "components": [{"class": "Recorder"}, {"class": "Counter"}]},
  {"name": "ui", "children": [
    {"name": "button", "components": [{"class": "Button", "target": "target", "method": "Tick",
                                       "size": [200, 100]}]}
  ]}
]})";

class ButtonTest : public testing::Test {
 protected:
  ButtonTest() : t(probe::register_classes) { t.load(kScene); }
  engine::Button& button() { return t.component<engine::Button>("button"); }
  int ticks() { return t.component<probe::Counter>("target").calls; }
  test::TestWorld t;
};

TEST_F(ButtonTest, ClickCallsTheMethodOnTheFirstScriptThatHasIt) {
  struct Case {
    const char* method;
    bool expected;
    int ticks, pings;
  };
  const Case cases[] = {
      {"Tick", true, 1, 0},   // on the second script: the first has no Tick
      {"Ping", true, 0, 1},   // on the first
      {"Nope", false, 0, 0},  // nobody has it: logged
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    t.component<probe::Counter>("target").calls = 0;
    t.component<probe::Recorder>("target").count = 0;
    button().set_method(c.method);
    EXPECT_EQ(button().click(), c.expected);
    EXPECT_EQ(ticks(), c.ticks);
    EXPECT_EQ(t.component<probe::Recorder>("target").count, c.pings);
  }
  EXPECT_TRUE(t.logged("no script on \"target\" has a method \"Nope\""));
}

TEST(Button, AMethodThatTakesANumberGetsTheButtonsArgument) {
  test::TestWorld t(probe::register_classes);
  t.load(R"({"objects": [
    {"name": "target", "components": [{"class": "Counter"}]},
    {"name": "button", "components": [{"class": "Button", "target": "target", "method": "Add",
                                       "argument": 7}]}]})");
  EXPECT_TRUE(t.component<engine::Button>("button").click());
  EXPECT_EQ(t.component<probe::Counter>("target").calls, 7);
}

TEST(InputButton, ATapReadsAsItsInputGoingDownForOneFrame) {
  test::TestWorld t;
  t.load(R"({"objects": [{"name": "start", "components": [
    {"class": "InputButton", "input": "Start"},
    {"class": "Button", "target": "start", "method": "Press"}]}]})");
  t.step();
  engine::UiPointer pointer;
  pointer.down(t.world(), 1, {640, 360}, 1280, 720);
  pointer.up(t.world(), 1, {640, 360}, 1280, 720);
  t.step();
  EXPECT_TRUE(t->input().pressed("Start"));
  t.step();
  EXPECT_FALSE(t->input().held("Start"));
  EXPECT_TRUE(t->input().released("Start"));
}

TEST(InputButton, AnUnknownInputNameStopsTheLoad) {
  test::TestWorld t;
  EXPECT_THROW(
      t.load(
          R"({"objects": [{"name": "b", "components": [{"class": "InputButton", "input": "Strat"}]}]})"),
      engine::DataError);
}

TEST_F(ButtonTest, NothingHappensWhileDisabledOrInactive) {
  button().set_enabled(false);
  EXPECT_FALSE(button().click());
  button().set_enabled(true);
  engine::Object& panel = t.object("ui");
  panel.set_active(false);  // a hidden panel
  EXPECT_FALSE(button().click());
  EXPECT_EQ(ticks(), 0);
  panel.set_active(true);
  EXPECT_TRUE(button().click());
  EXPECT_EQ(ticks(), 1);
}

TEST_F(ButtonTest, APressClicksWhenItComesUpOverTheSameButton) {
  // On a 1280 x 720 screen the button spans x 540..740, y 310..410.
  engine::UiPointer pointer;
  struct Case {
    engine::Vec2 down, up;
    int ticks;
  };
  const Case cases[] = {
      {{640, 360}, {700, 400}, 1},  // down and up inside
      {{640, 360}, {900, 360}, 0},  // slid off before letting go
      {{100, 100}, {640, 360}, 0},  // went down elsewhere
  };
  for (const Case& c : cases) {
    t.component<probe::Counter>("target").calls = 0;
    pointer.down(t.world(), 1, c.down, 1280, 720);
    pointer.up(t.world(), 1, c.up, 1280, 720);
    EXPECT_EQ(ticks(), c.ticks) << c.down.x << "," << c.down.y << " -> " << c.up.x;
  }
  button().set_enabled(false);
  EXPECT_FALSE(pointer.down(t.world(), 2, {640, 360}, 1280, 720));
}

TEST_F(ButtonTest, AnImageDrawnOverTheButtonTakesThePress) {
  engine::Object* cover = t->create_object("cover");
  auto* img = cover->add<engine::Image>();
  img->set_rect_size({1280, 720});
  EXPECT_EQ(engine::UiPointer::button_at(t.world(), {640, 360}, 1280, 720), nullptr);
  img->set_opacity(0);  // a clear fade image lets presses through
  EXPECT_EQ(engine::UiPointer::button_at(t.world(), {640, 360}, 1280, 720), &button());
}

}  // namespace
