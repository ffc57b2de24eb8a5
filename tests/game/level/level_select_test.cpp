// The level-select map: unlocks read at initialisation, one step per push with the latch, the
// ends, the glide, and "Start" only on open points.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "engine/base/error.h"
#include "engine/object/object.h"
#include "engine/ui/label.h"
#include "game/core/store_keys.h"
#include "game/level/level_select.h"
#include "support/game_world.h"

namespace {

// Three points 10 units apart; their scenes are real scenes of the game.
constexpr const char* kMap = R"({"objects": [
  {"name": "sounds", "components": [{"class": "SoundSource"}, {"class": "SoundManagers"}]},
  {"name": "lockA", "position": [0, 0]}, {"name": "lockB", "position": [10, 0]},
  {"name": "lockC", "position": [20, 0]},
  {"name": "cursor", "position": [-50, 0], "components": [{"class": "LevelSelectManagers",
    "levelTags": ["KeyA", "KeyB", "KeyC"], "locks": ["lockA", "lockB", "lockC"],
    "levelName": ["Level_Screen_1-1", "Level_Screen_2-1", "Level_Screen_3-1"],
    "moveSpeed": 4, "distanceBelowLock": -1}]}]})";

// The map with levelUnlocked given by the scene data, as a scene written for the game sizes it.
std::string map_with_unlocked(const std::string& unlocked) {
  std::string scene = kMap;
  const std::string at = R"("levelName")";
  return scene.insert(scene.find(at), R"("levelUnlocked": )" + unlocked + ", ");
}

// The dumped fields of the cursor's LevelSelectManagers.
nlohmann::json dumped(test::GameWorld& t) {
  const nlohmann::json dump = t.dump();
  for (const nlohmann::json& o : dump["objects"])
    if (o["name"] == "cursor")
      for (const nlohmann::json& c : o["scripts"])
        if (c["class"] == "LevelSelectManagers") return c["fields"];
  return nullptr;
}

LevelSelectManagers& map(test::GameWorld& t) {
  return t.component<LevelSelectManagers>("cursor");
}

// The axis keeps its value after the call returns. Two pushes of 1 in a row therefore count as one
// held push, and a test that wants a second step must first push a value inside the threshold.
void push(test::GameWorld& t, float axis, int frames = 10) {
  t.set_axis("Horizontal", axis);
  t.step(frames);
}

TEST(LevelSelectManagers, AFreshStoreLocksEveryPointAndPutsTheCursorUnderTheFirst) {
  test::GameWorld t;
  t.load(kMap);
  t.step();
  EXPECT_EQ(map(t).levelUnlocked, (std::vector<bool>{false, false, false}));
  for (const char* lock : {"lockA", "lockB", "lockC"}) EXPECT_TRUE(t.find(lock)) << lock;
  // The scene puts the cursor at x = -50, and at 4 units a second one frame covers under 0.07
  // units. Being under the first lock after a single frame means it was placed there and did not
  // glide.
  const engine::Vec3 at = t.object("cursor").position();
  EXPECT_FLOAT_EQ(at.x, 0);
  EXPECT_FLOAT_EQ(at.y, -1);
}

TEST(LevelSelectManagers, AnyNonZeroKeyOpensItsPointAndTheStoredPositionPlacesTheCursor) {
  test::GameWorld t;
  t.store().set("KeyA", 1);
  t.store().set("KeyC", 4);
  t.store().set(store_keys::kPlayerLevelSelectPosition, 2);
  t.load(kMap);
  t.step();
  EXPECT_EQ(map(t).levelUnlocked, (std::vector<bool>{true, false, true}));
  // The lock of an open point can no longer be found, while the one in between, whose key was
  // never set, still stands.
  EXPECT_EQ(t.find("lockA"), nullptr);
  EXPECT_TRUE(t.find("lockB"));
  EXPECT_FLOAT_EQ(t.object("cursor").position().x, 20);
}

TEST(LevelSelectManagers, OnePushStepsOncePlaysSelectAndTheEndsHoldWithTheSound) {
  test::GameWorld t;
  t.load(kMap);
  t.step();
  push(t, 1, 30);  // held: one step only
  EXPECT_EQ(map(t).positionSelector, 1);
  EXPECT_EQ(t.plays_of("select"), 1);
  push(t, 0.25f);  // exactly on the threshold: the latch holds
  push(t, 1);
  EXPECT_EQ(map(t).positionSelector, 1);
  push(t, 0.2f);  // strictly inside: released
  push(t, 0.3f);
  EXPECT_EQ(map(t).positionSelector, 2);
  push(t, 0);
  push(t, 1);  // past the last point: the sound, no step
  EXPECT_EQ(map(t).positionSelector, 2);
  // Two real steps and one blocked push make three plays.
  EXPECT_EQ(t.plays_of("select"), 3);
  // From point 2 the first two pushes reach point 0 and the other two are blocked there. Each
  // still plays the sound, so 3 + 4 = 7.
  for (int i = 0; i < 4; ++i) {
    push(t, 0);
    push(t, -1);
  }
  EXPECT_EQ(map(t).positionSelector, 0);
  EXPECT_EQ(t.plays_of("select"), 7);
}

TEST(LevelSelectManagers, TheCursorGlidesAtItsSpeedAndStopsExactlyOnThePoint) {
  test::GameWorld t;
  t.load(kMap);
  t.step();
  // One frame of push is enough: the glide goes on to the chosen point after the axis returns to
  // 0.
  push(t, 1, 1);
  push(t, 0, 149);  // 2.5 s at 4 units a second: 10 units
  EXPECT_NEAR(t.object("cursor").position().x, 10, 0.1f);
  t.step(5);
  EXPECT_FLOAT_EQ(t.object("cursor").position().x, 10);
  EXPECT_FLOAT_EQ(t.object("cursor").position().y, -1);
}

TEST(LevelSelectManagers, StartOnALockedPointDoesNothingAndOnAnOpenOneStoresThePositionFirst) {
  test::GameWorld t;
  t.store().set("KeyB", 2);
  t.load(kMap);
  t.step();
  const int sounds = static_cast<int>(t.sounds_played().size());
  t.press("Start");  // point 0, locked
  t.step(3);
  EXPECT_EQ(t->scene().name, "fixture");
  EXPECT_EQ(static_cast<int>(t.sounds_played().size()), sounds);
  // Only two frames pass, so the cursor has barely left point 0 when "Start" goes down. The
  // selected point decides what loads, not where the cursor is drawn.
  push(t, 1, 1);
  push(t, 0, 1);
  EXPECT_EQ(t.store().get(store_keys::kPlayerLevelSelectPosition), 0);  // only a start stores
  t.press("Start");
  t.step(2);
  EXPECT_EQ(t.store().get(store_keys::kPlayerLevelSelectPosition), 1);
  EXPECT_EQ(t->scene().name, "Level_Screen_2-1");
}

// The map as the game's has it: the cursor with a sound source, a hint per point and a note.
std::string map_that_explains() {
  std::string scene = kMap;
  scene.insert(scene.find(R"({"class": "LevelSelectManagers")"), R"({"class": "SoundSource"}, )");
  scene.insert(scene.find(R"("moveSpeed")"),
               R"("lockedHints": ["", "Beat the boss of planet 1", "Beat the boss of planet 2"],
                  "lockedNote": "note", )");
  scene.insert(scene.rfind("]}"), R"(, {"name": "note", "components": [{"class": "Label"}]})");
  return scene;
}

// Start on a locked point still starts nothing and stores nothing, but a refusal sounds and a
// note says what opens the point, for a moment or until the cursor moves on.
TEST(LevelSelectManagers, StartOnALockedPointSaysWhatOpensIt) {
  test::GameWorld t;
  t.store().set("KeyA", 1);
  t.load(map_that_explains());
  t.step();
  engine::Object* note = t.find_any("note");
  ASSERT_NE(note, nullptr);
  EXPECT_FALSE(note->active()) << "no note before a refusal";
  auto note_text = [&] { return t.component<engine::Label>("note").text(); };

  push(t, 1, 1);
  push(t, 0, 1);  // on point 1, locked
  t.press("Start");
  t.step(2);
  EXPECT_EQ(t->scene().name, "fixture");
  EXPECT_EQ(t.store().get(store_keys::kPlayerLevelSelectPosition), 0);
  EXPECT_EQ(t.plays_of("locked"), 1);
  EXPECT_TRUE(note->active());
  EXPECT_EQ(note_text(), "Beat the boss of planet 1");
  t.step_seconds(LevelSelectManagers::kLockedNoteSeconds - 0.2f);
  EXPECT_TRUE(note->active());
  t.step_seconds(0.3f);
  EXPECT_FALSE(note->active()) << "the note goes after its time";

  t.press("Start");
  t.step(2);
  EXPECT_TRUE(note->active());
  push(t, 1, 1);  // the cursor moves on to point 2: the note about point 1 goes
  EXPECT_FALSE(note->active());
  push(t, 0, 1);
  t.press("Start");
  t.step(2);
  EXPECT_EQ(note_text(), "Beat the boss of planet 2");
  EXPECT_EQ(t.plays_of("locked"), 3);

  push(t, -1, 1);
  push(t, 0, 1);
  push(t, -1, 1);
  push(t, 0, 1);  // back on point 0, open: Start starts it, with no refusal
  t.press("Start");
  t.step(2);
  EXPECT_EQ(t.plays_of("locked"), 3);
  EXPECT_EQ(t->scene().name, "Level_Screen_1-1");
}

TEST(LevelSelectManagers, HintsOfAnotherLengthThanThePointsAreRefused) {
  std::string scene = map_that_explains();
  scene.replace(scene.find(R"("", )"), 4, "");
  test::GameWorld t;
  try {
    t.load(scene);
    ADD_FAILURE() << "loaded";
  } catch (const engine::DataError& e) {
    EXPECT_THAT(e.what(), ::testing::HasSubstr("LevelSelectManagers.lockedHints"));
  }
}

TEST(LevelSelectManagers, AStoredPositionBeyondTheListIsBroughtIntoRangeInTheFirstFrame) {
  test::GameWorld t;
  t.store().set(store_keys::kPlayerLevelSelectPosition, 7);
  t.load(kMap);
  t.step();
  EXPECT_EQ(map(t).positionSelector, 2);
  // 400 frames allow about 26.7 units of travel, enough to cross the whole 20-unit map but not the
  // 70 units from the cursor's place in the scene.
  t.step(400);
  EXPECT_FLOAT_EQ(t.object("cursor").position().x, 20);
}

TEST(LevelSelectManagers, ALevelUnlockedTheSceneDataSizesIsFilledFromTheStore) {
  // Whatever the data held, the store decides; the dump shows the map's state as it goes.
  test::GameWorld t;
  t.store().set("KeyB", 2);
  t.load(map_with_unlocked("[true, false, true]"));
  t.step();
  EXPECT_EQ(dumped(t)["levelUnlocked"], nlohmann::json({false, true, false}));
  EXPECT_TRUE(t.find("lockA"));
  EXPECT_EQ(t.find("lockB"), nullptr);

  t.press("Start");  // point 0 is locked: nothing happens
  t.step(2);
  EXPECT_EQ(t.store().get(store_keys::kPlayerLevelSelectPosition), 0);
  t.set_axis("Horizontal", 1);
  t.step();
  EXPECT_EQ(dumped(t)["positionSelector"], 1);
  EXPECT_EQ(dumped(t)["isPressed"], true);
  push(t, 0);
  EXPECT_EQ(dumped(t)["isPressed"], false);
  t.press("Start");
  t.step(2);
  EXPECT_EQ(t.store().get(store_keys::kPlayerLevelSelectPosition), 1);
}

TEST(LevelSelectManagers, ALevelUnlockedOfAnotherLengthThanThePointsIsRefused) {
  test::GameWorld t;
  try {
    t.load(map_with_unlocked("[false, false]"));
    FAIL() << "loaded";
  } catch (const engine::DataError& e) {
    EXPECT_THAT(e.what(), ::testing::HasSubstr("cursor"));
    EXPECT_THAT(e.what(), ::testing::HasSubstr("LevelSelectManagers.levelUnlocked"));
    EXPECT_THAT(e.what(), ::testing::HasSubstr("one entry per point (3, as levelTags), got 2"));
  }
}

}  // namespace
