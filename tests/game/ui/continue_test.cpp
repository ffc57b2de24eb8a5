// Saving and continuing as a player meets them: every level and the map save themselves as
// they open; the main menu's Continue opens the saved scene, and is greyed while there is
// nothing to continue, so that Start there never falls through to a new game.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/ui_focus.h"
#include "game/core/save.h"
#include "game/core/store_keys.h"
#include "game/player/player_health.h"
#include "support/game_world.h"

namespace {

namespace keys = store_keys;

int index_of(test::GameWorld& t, const char* scene) {
  return t->scene_list().index_of(scene).value_or(-1);
}

// The title, then Start: the main menu is up.
void open_main_menu(test::GameWorld& t) {
  t.load_scene("Menu");
  t.step();
  t.press("Start");
  t.step(3);
}

struct MenuCase {
  const char* what;
  std::vector<std::pair<std::string_view, int>> store;
  bool can_continue;
};

TEST(Continue, TheMainMenuOffersItOnlyWhenThereIsARunToContinue) {
  const MenuCase cases[] = {
      {"a fresh store", {}, false},
      {"a saved level with lives left",
       {{keys::kSavedScene, 26}, {keys::kPlayerCurrentLives, 2}},
       true},
      {"the last life lost in the saved level",
       {{keys::kSavedScene, 26}, {keys::kPlayerCurrentLives, -1}},
       false},
      {"a new game's lives and nothing saved", {{keys::kPlayerCurrentLives, 3}}, false},
      {"the map saved, no lives left to lose", {{keys::kSavedScene, 2}}, true},
  };
  for (const MenuCase& c : cases) {
    SCOPED_TRACE(c.what);
    test::GameWorld t;
    for (const auto& [key, value] : c.store) t.store().set(key, value);
    open_main_menu(t);
    const engine::Button& button = t.component<engine::Button>("continue");
    EXPECT_EQ(button.enabled(), c.can_continue);
    const engine::Component* focus = engine::focused_element(t.world());
    ASSERT_NE(focus, nullptr);
    EXPECT_EQ(focus->object().name(), c.can_continue ? "continue" : "newGame")
        << "Start does what the focus shows";
  }
}

TEST(Continue, StartOnTheMainMenuOpensTheSavedLevelKeepingTheRunsValues) {
  test::GameWorld t;
  const int level = index_of(t, "level_1-2");
  ASSERT_GT(level, 0);
  t.store().set(keys::kSavedScene, level);
  t.store().set(keys::kPlayerCurrentLives, 2);
  t.store().set(keys::kCurrentPlayerScore, 140);
  t.store().set(keys::kPlayerCurrentHealth, 3);
  t.store().set("Level2", 2);
  open_main_menu(t);
  t.press("Start");
  t.step(3);
  EXPECT_EQ(t->scene().name, "level_1-2");
  EXPECT_EQ(t.store().get(keys::kPlayerCurrentLives), 2);
  EXPECT_EQ(t.store().get(keys::kCurrentPlayerScore), 140) << "not a new game";
  EXPECT_EQ(t.store().get("Level2"), 2);
}

TEST(Continue, StartOnAGreyedContinueDoesNothing) {
  test::GameWorld t;
  t.store().set(keys::kCurrentPlayerScore, 140);
  open_main_menu(t);
  t.set_axis("Vertical", 1);  // up, onto the greyed Continue
  t.step(2);
  t.set_axis("Vertical", 0);
  t.step();
  ASSERT_EQ(engine::focused_element(t.world())->object().name(), "continue");
  t.press("Start");
  t.step(60);
  EXPECT_EQ(t->scene().name, "Menu");
  EXPECT_EQ(t.store().get(keys::kCurrentPlayerScore), 140) << "no new game either";
}

struct EnterCase {
  const char* scene;
  int lives_before;
  int lives_saved;  // what the store holds after the save
};

TEST(Save, EveryLevelAndTheMapSaveThemselvesAsTheyOpenWithTheLivesAsTheyStand) {
  const EnterCase cases[] = {
      {"main", 3, 3},
      {"boss_level_1", 1, 1},
      {"Level-Select", 2, 2},
      // Entered with the last life lost: the save keeps the game over, and Continue stays greyed.
      {"level_1-3", -1, -1},
  };
  for (const EnterCase& c : cases) {
    SCOPED_TRACE(c.scene);
    test::GameWorld t;
    t.store().set(keys::kPlayerCurrentLives, c.lives_before);
    t.store().set(keys::kPlayerCurrentHealth, 3);
    t.store().set(keys::kPlayerMaxHealth, 3);
    t.load_scene(c.scene);
    EXPECT_EQ(t.store().get(keys::kSavedScene), 0) << "not before the scene runs";
    t.step(2);
    EXPECT_EQ(t.store().get(keys::kSavedScene), index_of(t, c.scene));
    EXPECT_EQ(t.store().get(keys::kPlayerCurrentLives), c.lives_saved);
  }
}

TEST(Save, TheSaveAfterADeathWritesTheLivesLeft) {
  test::GameWorld t;
  t.store().set(keys::kPlayerCurrentLives, 3);
  t.store().set(keys::kPlayerCurrentHealth, 3);
  t.store().set(keys::kPlayerMaxHealth, 3);
  t.load_scene("main");
  t.step_seconds(3.5f);  // past the level-start freeze
  t.store().set(keys::kSavedScene, 0);
  PlayerHealth::HurtPlayer(3);
  ASSERT_TRUE(t.step_until([&] { return t.store().get(keys::kPlayerCurrentLives) < 3; }, 60));
  t.component<Save>("save").SaveGame();
  EXPECT_EQ(t.store().get(keys::kSavedScene), index_of(t, "main"));
  EXPECT_EQ(t.store().get(keys::kPlayerCurrentLives), 2);
}

}  // namespace
