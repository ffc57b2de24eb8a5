// The title screens: the first panel's Start and Cancel, a new game's writes (after its scene
// request, earlier unlocks kept), quitting only after the fade, and the return to the title.

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/image.h"
#include "game/core/counters.h"
#include "game/core/store_keys.h"
#include "game/level/level_select.h"
#include "game/ui/title_menu.h"
#include "support/game_world.h"

namespace {

namespace keys = store_keys;

// Plays the title screens from this scene, in which components refer to other objects by name or
// by path, as in "menu/buttons". Only "first" is showing at the start; "menu" and "loading" are
// inactive, and "black" is fully transparent. The tests of a new game swap the two panels by hand,
// call the component's method and then watch the scene name and the store. The values 4 and 6 are
// what a new game must write for lives and health.
constexpr const char* kTitle = R"({"objects": [
  {"name": "sounds", "components": [{"class": "SoundSource"}, {"class": "SoundManagers"}]},
  {"name": "black", "components": [{"class": "Image", "color": [0, 0, 0, 0]}]},
  {"name": "first", "components": [{"class": "StartMenu", "openmenu": "menu",
                                    "startmenu": "first"}]},
  {"name": "menu", "active": false, "children": [{"name": "buttons"}],
   "components": [{"class": "GaMEsTART", "black": "black", "playerLives": 4,
                   "playerHealth": 6, "level1Tag": "Level1", "loadingScreen": "loading",
                   "click": "menu/buttons"}]},
  {"name": "loading", "active": false}]})";

TEST(StartMenu, StartSwapsThePanelsWithItsSoundAndCancelQuitsAtOnce) {
  test::GameWorld t;
  t.load(kTitle);
  t.step();
  t.press("Start");
  t.step();
  EXPECT_TRUE(t.find("menu"));
  EXPECT_EQ(t.find("first"), nullptr);
  EXPECT_EQ(t.plays_of("presstart"), 1);
  // Half a second is longer than the 0.2 s a new game waits, so a press that leaked through to the
  // menu would have changed the scene by now.
  t.step(30);
  EXPECT_EQ(t->scene().name, "fixture");  // the same press does not start a new game too

  test::GameWorld q;
  q.load(kTitle);
  q.step();
  q.press("Cancel");
  q.step();
  EXPECT_TRUE(q->quit_requested());
}

TEST(GaMEsTART, ANewGameRequestsTheMapThenWritesItsValuesKeepingEarlierUnlocks) {
  test::GameWorld t;
  // The store and the ammo start with values other than the ones a new game writes, so the zeros
  // checked below prove a write and not just an unset key.
  t.store().set("Level3", 3);  // from an earlier game
  t.store().set(keys::kCurrentPlayerScore, 250);
  t.store().set(keys::kPlayerLevelSelectPosition, 2);
  shared_counters().ammo = 9;
  t.load(kTitle);
  // Swapping the panels without pressing Start plays no sound, so the single "presstart" counted
  // below comes from PlayGame.
  t.object("first").set_active(false);
  // find skips inactive objects, so the hidden menu has to be fetched with find_any.
  t.find_any("menu")->set_active(true);
  t.step();
  t.component<GaMEsTART>("menu").PlayGame();
  EXPECT_TRUE(t.find("loading"));
  EXPECT_EQ(t.find("buttons"), nullptr);  // click is hidden as the fade starts
  EXPECT_EQ(t.plays_of("presstart"), 1);
  t.step_seconds(0.15f);
  EXPECT_EQ(t.store().get("Level1"), 0);  // nothing before the 0.2 s
  EXPECT_TRUE(t.step_until([&] { return t->scene().name == "Level-Select"; }, 30));
  EXPECT_EQ(t.store().get("Level1"), 1);
  EXPECT_EQ(t.store().get("Level3"), 3);
  EXPECT_EQ(t.store().get(keys::kPlayerLevelSelectPosition), 0);
  EXPECT_EQ(t.store().get(keys::kPlayerCurrentLives), 4);
  EXPECT_EQ(t.store().get(keys::kCurrentPlayerScore), 0);
  EXPECT_EQ(t.store().get(keys::kPlayerCurrentHealth), 6);
  // The one playerHealth value of 6 fills both the current and the maximum health.
  EXPECT_EQ(t.store().get(keys::kPlayerMaxHealth), 6);
  EXPECT_EQ(shared_counters().ammo, 0);
}

TEST(GaMEsTART, TheMapSeesTheNewGameOnArrival) {
  test::GameWorld t;
  // The stale position 3 would show up on the map if it read the store before the new game's
  // writes, which come after the scene request.
  t.store().set(keys::kPlayerLevelSelectPosition, 3);
  t.load(kTitle);
  t.object("first").set_active(false);
  t.find_any("menu")->set_active(true);
  t.step();
  t.component<GaMEsTART>("menu").PlayGame();
  EXPECT_TRUE(t.step_until([&] { return t->scene().name == "Level-Select"; }, 30));
  t.step();
  EXPECT_EQ(t.find("lock1"), nullptr);  // the first planet is open
  // Only Level1 was written, so the second lock stays.
  EXPECT_TRUE(t.find("lock2"));
  EXPECT_EQ(t.world().find<LevelSelectManagers>()->positionSelector, 0);
}

TEST(GaMEsTART, QuitWaitsForTheBlackImageToBeFullyOpaque) {
  test::GameWorld t;
  t.load(kTitle);
  t.step();
  t.component<GaMEsTART>("menu").Quit();
  // Just below opaque must not be enough, and the two seconds that follow show that the wait
  // depends on the opacity and not on elapsed time. The menu object itself is still inactive while
  // this wait runs.
  t.component<engine::Image>("black").set_opacity(0.999f);
  t.step(120);
  EXPECT_FALSE(t->quit_requested());
  t.component<engine::Image>("black").set_opacity(1);
  t.step();
  EXPECT_TRUE(t->quit_requested());
}

TEST(Menu, ExitWorksWhilePausedSettingTimeBackAndLockingItsTwoKeys) {
  test::GameWorld t;
  t.store().set("Level2", 2);
  t.store().set("Level3", 3);
  // Level4 is not named by the Menu component below, so its value must survive while the two named
  // keys drop to 0.
  t.store().set("Level4", 4);
  t.load(R"({"objects": [
    {"name": "sounds", "components": [{"class": "SoundSource"}, {"class": "SoundManagers"}]},
    {"name": "pause", "components": [{"class": "Menu", "level2Tag": "Level2",
                                      "level3Tag": "Level3"}]}]})");
  t.step();
  t->clock().set_time_scale(0);
  t.component<Menu>("pause").Exit();
  EXPECT_FLOAT_EQ(t->clock().time_scale(), 1);
  EXPECT_EQ(t.store().get("Level2"), 0);
  EXPECT_EQ(t.store().get("Level3"), 0);
  EXPECT_EQ(t.store().get("Level4"), 4);
  EXPECT_EQ(t.plays_of("paused"), 1);
  // The time scale, the store and the sound are checked straight after Exit; the scene change is
  // checked only after a frame has run.
  t.step();
  EXPECT_EQ(t->scene().name, "Menu");
}

}  // namespace
