// Where every scene of the list leads in play, read from what each scene holds (doors, cards,
// the map's points, the menus' buttons, the completion screen, Continue): from the title every
// player's scene is reached, and no developer's scene is (those open only by --scene).

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/object/object.h"
#include "engine/scene/field_json.h"
#include "engine/ui/button.h"
#include "game/level/doors.h"
#include "game/level/level_select.h"
#include "game/level/scene_loading.h"
#include "game/level/title_cards.h"
#include "support/game_world.h"

namespace {

// Opened only by --scene.
const std::set<std::string> kDeveloperScenes = {"sandbox", "demo", "enemy_gallery", "boss_sandbox",
                                                "shooter_gallery"};

// What a button leads to by its method, beside the build index LoadLevel takes.
const std::map<std::string, std::string> kButtonScenes = {
    {"LoadLevelAsync", "Game-Menu"},
    {"PlayGame", "Level-Select"},
    {"Bosslevel1", "level_2-2"},
    {"Bosslevel2", "level_2-1"},
    {"Bosslevel3", "Boss_level_4"},
    {"Back", "Menu"},
    {"LoadMenu", "Menu"},
    {"Quit", "Menu"},
    {"Exit", "Menu"},
};

struct Exits {
  std::set<std::string> scenes;
  bool continues = false;  // a Continue: to whichever scene saved last
  bool saves = false;      // saves itself as it opens: Continue may lead here
};

Exits exits_of(test::GameWorld& t, const std::string& scene) {
  Exits out;
  t.load_scene(scene);
  const engine::SceneList& list = t->scene_list();
  for (engine::Component* c : t.world().components()) {
    const std::string cls(c->class_name());
    if (auto* door = dynamic_cast<ExitDoor*>(c)) out.scenes.emplace(door->row().scene);
    if (auto* card = dynamic_cast<TitleCard*>(c)) out.scenes.emplace(card->row().scene);
    if (auto* map = dynamic_cast<LevelSelectManagers*>(c))
      out.scenes.insert(map->levelName.begin(), map->levelName.end());
    if (auto* zone = dynamic_cast<LevelLoad*>(c)) out.scenes.insert(zone->levelToLoad);
    if (cls == "ENDGAME" || cls == "GaMEsTART") out.scenes.emplace("Level-Select");
    if (cls == "PauseMenu" || cls == "paused") out.scenes.emplace("Menu");
    if (cls == "CallOnEnter" && fields_json(*c).value("method", "") == "SaveGame") out.saves = true;
    if (auto* button = dynamic_cast<engine::Button*>(c)) {
      const nlohmann::json f = engine::fields_json(*button);
      const std::string method = f.value("method", "");
      if (method == "LoadLevel") {
        if (auto name = list.name_at(f.value("argument", 0))) out.scenes.insert(*name);
      } else if (method == "ContinueGame") {
        out.continues = true;
      } else if (auto it = kButtonScenes.find(method); it != kButtonScenes.end()) {
        out.scenes.insert(it->second);
      }
    }
  }
  return out;
}

TEST(SceneRoutes, FromTheTitleEveryPlayersSceneIsReachedAndNoDevelopersScene) {
  test::GameWorld t;
  const std::vector<std::string> names = t->scene_list().names();
  std::map<std::string, Exits> exits;
  std::set<std::string> saving;
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    exits[name] = exits_of(t, name);
    if (exits[name].saves) saving.insert(name);
  }
  // Continue may open any scene that saves itself (every level, drawn or not, and the map).
  for (const CardRow& card : kCardRows) saving.emplace(card.scene);
  saving.erase("Menu");
  for (auto& [name, e] : exits)
    if (e.continues) e.scenes.insert(saving.begin(), saving.end());

  // The chain of levels: the cards in order name the levels, and the doors in the same order
  // stand in them. A level not drawn yet is taken to hold its place's door.
  std::vector<std::string> levels;
  for (const CardRow& card : kCardRows)
    if (card.class_name != "design") levels.emplace_back(card.scene);
  ASSERT_EQ(levels.size(), kDoorRows.size());
  for (size_t k = 0; k < levels.size(); ++k) {
    const std::string door(kDoorRows[k].scene);
    if (!t->scene_list().index_of(levels[k])) {
      exits[levels[k]].scenes.insert(door);
      continue;
    }
    EXPECT_TRUE(exits[levels[k]].scenes.count(door))
        << levels[k] << " lacks its door " << kDoorRows[k].class_name << " (to " << door << ")";
  }

  std::set<std::string> reached{names.front()};
  std::vector<std::string> todo{names.front()};
  while (!todo.empty()) {
    const std::string at = todo.back();
    todo.pop_back();
    for (const std::string& next : exits[at].scenes)
      if (reached.insert(next).second) todo.push_back(next);
  }
  for (const std::string& name : names) {
    if (kDeveloperScenes.count(name))
      EXPECT_FALSE(reached.count(name)) << name << " is a developer's scene, reached in play";
    else
      EXPECT_TRUE(reached.count(name)) << name << " is reached by nothing in play";
  }
  // A scene named but not listed sends the player to the map, which says so; only levels still
  // being drawn may be so.
  for (const std::string& name : reached) {
    if (t->scene_list().index_of(name)) continue;
    EXPECT_NE(std::find(levels.begin(), levels.end(), name), levels.end())
        << name << " is named by the data and missing from the list";
  }
}

}  // namespace
