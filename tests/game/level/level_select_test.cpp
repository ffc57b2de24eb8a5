// The level-select map: unlocks read at initialisation, one step per push with the latch, the
// ends, the glide, and "Start" only on open points.

#include <gtest/gtest.h>

#include <string>

#include "engine/object/object.h"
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

}  // namespace
