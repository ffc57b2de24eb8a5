// Title cards and the completion screen: when each character appears, when the next scene is
// requested, and what the completion screen writes once the screen is black.

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/pointers.h"
#include "game/level/endgame.h"
#include "game/level/title_cards.h"
#include "support/game_world.h"

namespace {

// The label comes before the card script on the same object. Both strings go into the JSON
// unescaped, so they must hold no quote or backslash.
std::string card_scene(const std::string& cls, float delay, const std::string& text = "") {
  return R"({"objects": [{"name": "card", "components": [
    {"class": "Label", "text": ")" +
         text + R"("}, {"class": ")" + cls + R"(", "respawnDelay": )" + std::to_string(delay) +
         R"(}]}]})";
}

std::string typed(test::GameWorld& t) {
  return t.component<engine::Label>("card").text();
}

// Runs 50 frames a second (a wait of k x 0.3 s ends on a whole frame) until the game time
// reaches `seconds`.
void run_to(test::GameWorld& t, double seconds) {
  while (t.time() < seconds - 1e-6) t->step(0.02f);
}

TEST(TitleCard, TheFirstCharacterShowsAtOnceAndEachNextOneAfterThreeTenths) {
  test::GameWorld t;
  t.load(card_scene("Screen2", 10));
  t->step(0.02f);  // 50 frames a second: 0.3 s is 15 frames
  EXPECT_EQ(typed(t), "P");
  struct Step {
    int frames;  // after the card's first frame
    const char* text;
  };
  // Counts the frames stepped since the card's first one, so the table's numbers are totals: 14,
  // one more to 15, then 119 more to 134.
  int done = 0;
  // Character n appears 15 x (n - 1) frames after the first. The title has 10, so the last comes
  // at 9 x 15 = 135. At 300 frames (6 s) the 10 s delay has not run out.
  for (const Step& s : {Step{14, "P"}, Step{15, "Pl"}, Step{134, "Planet 1-"},
                        Step{135, "Planet 1-2"}, Step{300, "Planet 1-2"}}) {
    for (; done < s.frames; ++done) t->step(0.02f);
    EXPECT_EQ(typed(t), s.text) << "after " << s.frames << " frames";
  }
}

TEST(TitleCard, EveryCardTypesItsTitleAndLoadsItsSceneAfterItsDelay) {
  for (const CardRow& row : kCardRows) {
    SCOPED_TRACE(std::string(row.class_name));
    test::GameWorld t;
    t.load(card_scene(std::string(row.class_name), 4, "> "));
    t->step(0.02f);
    // Stops just short of the 4 s delay. By then 13 waits of 0.3 s (3.9 s) have passed, enough for
    // a title of 14 characters.
    run_to(t, 3.98);
    EXPECT_EQ(typed(t), "> " + std::string(row.text));  // the label's own text stays in front
    EXPECT_EQ(t->scene().name, "fixture");
    run_to(t, 4.1);
    // A scene missing from the list can't become current, so there the log line has to prove the
    // request.
    if (t->scene_list().index_of(row.scene))
      EXPECT_EQ(t->scene().name, row.scene);
    else
      EXPECT_TRUE(t.logged("scene \"" + std::string(row.scene) + "\" is not in the scene list"));
  }
}

TEST(TitleCard, WithNoDelayTheLoadIsAskedForOneFrameAfterInitialisation) {
  test::GameWorld t;
  t.load(card_scene("design", 0, "studio"));
  t.step();
  EXPECT_EQ(t->scene().name, "fixture");
  EXPECT_EQ(typed(t), "studio");
  t.step();
  EXPECT_EQ(t->scene().name, "Menu");
}

TEST(TitleCard, TheTextIsTheClassesOwnWhateverTheSceneDataSays) {
  // myString is fixed per class; a scene written for the game may still carry one.
  for (auto [cls, first] : {std::pair{"Screen2", "P"}, std::pair{"ENDGAME", "C"}}) {
    SCOPED_TRACE(cls);
    test::GameWorld t;
    t.load(R"({"objects": [{"name": "card", "components": [{"class": "Label"},
      {"class": ")" +
           std::string(cls) + R"(", "respawnDelay": 100, "myString": "Hi"}]}]})");
    t->step(0.02f);
    EXPECT_EQ(typed(t), first) << "the first character of the class's own text";
  }
}

TEST(TitleCard, ACardWithoutALabelStillLoadsItsScene) {
  test::GameWorld t;
  t.load(R"({"objects": [{"name": "card", "components": [
    {"class": "Screen2", "respawnDelay": 0.5}]}]})");
  t.step_seconds(0.6f);
  if (t->scene_list().index_of("level_1-2"))
    EXPECT_EQ(t->scene().name, "level_1-2");
  else
    EXPECT_TRUE(t.logged("scene \"level_1-2\" is not in the scene list"));
}

std::string endgame_scene(float delay) {
  return R"({"objects": [
    {"name": "black", "components": [{"class": "Image", "color": [0, 0, 0, 0]}]},
    {"name": "card", "components": [{"class": "Label"},
      {"class": "ENDGAME", "respawnDelay": )" +
         std::to_string(delay) + R"(, "black": "black", "levelTag1": "L1",
       "levelTag2": "L2", "levelTag3": "L3", "levelTag4": "L4"}]}]})";
}

// A press of Start or Jump while the card types shows the whole title at once, after the
// label's own text; the rest of the typing adds nothing and the load keeps its time.
TEST(TitleCard, APressWhileTypingShowsTheWholeTitleAndTheLoadKeepsItsTime) {
  for (const char* button : {"Start", "Jump"}) {
    SCOPED_TRACE(button);
    test::GameWorld t;
    t.load(card_scene("ScreenBoss", 4, "> "));
    t->step(0.02f);
    run_to(t, 0.7);
    EXPECT_EQ(typed(t), "> Pla");
    t.press(button);
    t->step(0.02f);
    EXPECT_EQ(typed(t), "> Planet 1-Boss");
    run_to(t, 3.98);
    EXPECT_EQ(typed(t), "> Planet 1-Boss");
    EXPECT_EQ(t->scene().name, "fixture");
    run_to(t, 4.1);
    EXPECT_EQ(t->scene().name, "boss_level_1");
  }
}

// In a card scene of the game, whose panel takes the presses, Start, Jump and a tap anywhere on
// the screen (the planet's picture included) do the same.
TEST(TitleCard, StartJumpOrATapOnTheCardSceneShowsTheWholeTitle) {
  for (const char* how : {"Start", "Jump", "tap", "tap on the planet"}) {
    SCOPED_TRACE(how);
    test::GameWorld t;
    t.load_scene("Level_Screen_1-2");
    t.step(20);
    const std::string& title = t.component<engine::Label>("title").text();
    EXPECT_EQ(title, "Pl");
    const std::string way = how;
    if (way.starts_with("tap")) {
      const engine::Vec2 at = way == "tap" ? engine::Vec2{200, 600} : engine::Vec2{640, 240};
      engine::Pointers pointers;
      pointers.set_screen(1280, 720);
      pointers.down(t.world(), 1, at);
      t.step();
      pointers.up(t.world(), 1, at);
    } else {
      t.press(how);
    }
    t.step(2);
    EXPECT_EQ(title, "Planet 1-2");
    EXPECT_EQ(t->scene().name, "Level_Screen_1-2");
  }
}

TEST(ENDGAME, TypesFiveCharactersASecondAndWritesTheFourKeysOnlyOnceTheScreenIsBlack) {
  test::GameWorld t;
  t.load(endgame_scene(2));
  t->step(0.02f);
  EXPECT_EQ(ENDGAME::kMessage.size(), 71u);
  // One character shows in the first frame and one more each 0.2 s, so 1 s later there are 1 + 5 =
  // 6.
  run_to(t, 0.02 + 1.01);
  EXPECT_EQ(typed(t), std::string(ENDGAME::kMessage.substr(0, 6)));
  run_to(t, 5);  // fading: typing goes on behind it
  // 4.98 s after the first frame, 24 whole waits of 0.2 s have passed: 24 + 1 = 25 characters of
  // the 71.
  EXPECT_EQ(typed(t).size(), 25u);
  // Almost black must not count: 30 frames later L1 is still 0 and the scene unchanged.
  t.component<engine::Image>("black").set_opacity(0.99f);
  t.step(30);
  EXPECT_EQ(t.store().get("L1"), 0);
  EXPECT_EQ(t->scene().name, "fixture");

  t.component<engine::Image>("black").set_opacity(1);
  // The keys are written in this frame and the scene changes in the next, so the store is read
  // between the two steps.
  t.step();
  EXPECT_EQ(t.store().get("L1"), 1);
  EXPECT_EQ(t.store().get("L2"), 2);
  EXPECT_EQ(t.store().get("L3"), 3);
  EXPECT_EQ(t.store().get("L4"), 4);
  t.step();
  EXPECT_EQ(t->scene().name, "Level-Select");
}

}  // namespace
