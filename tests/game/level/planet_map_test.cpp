// The planet map tells the player what it knows: each planet locked, open or beaten as the
// store says; and, when a card, a door or a button asked for a scene the game lacks, that it
// could not be opened, back on the map instead of stuck where it was.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/object/object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/core/save.h"
#include "support/game_world.h"
#include "support/temp_dir.h"

namespace {

// Both tables run one fresh GameWorld per row, so nothing stored or loaded in one row reaches the
// next. The first test fills the store, loads the real map and compares each planet's label, lock
// and beaten mark with the row. The second puts one object that asks for a scene into a small
// world whose scene list has been cut by ShortList, sets it off, and waits for the map and its
// notice. The last test is the counterpart: the map loaded directly must stay silent.
struct StoreCase {
  const char* what;
  std::vector<std::pair<const char*, int>> store;
  // Entry i belongs to planet i + 1 and is the exact text its label must show.
  const char* states[4];
};

TEST(PlanetMap, EachPlanetShowsLockedOpenOrBeatenAsTheStoreSays) {
  // A planet's own key at 0 means locked, whatever the others hold; otherwise it is beaten once
  // the next planet's key is set, and the fourth, having no next, goes by GameCompleted. In the
  // last row planet 1 is therefore only open (Level2 is 0), planet 3 is locked although Level4 is
  // 4, and planet 4 stays beaten.
  const StoreCase cases[] = {
      {"a fresh store", {}, {"Locked", "Locked", "Locked", "Locked"}},
      {"a new game", {{"Level1", 1}}, {"Open", "Locked", "Locked", "Locked"}},
      {"the first boss beaten",
       {{"Level1", 1}, {"Level2", 2}},
       {"Beaten", "Open", "Locked", "Locked"}},
      {"the third boss beaten",
       {{"Level1", 1}, {"Level2", 2}, {"Level3", 3}, {"Level4", 4}},
       {"Beaten", "Beaten", "Beaten", "Open"}},
      {"the game completed",
       {{"Level1", 1}, {"Level2", 2}, {"Level3", 3}, {"Level4", 4}, {"GameCompleted", 1}},
       {"Beaten", "Beaten", "Beaten", "Beaten"}},
      {"two planets locked again after the game",
       {{"Level1", 1}, {"Level2", 0}, {"Level3", 0}, {"Level4", 4}, {"GameCompleted", 1}},
       {"Open", "Locked", "Locked", "Beaten"}},
  };
  for (const StoreCase& c : cases) {
    SCOPED_TRACE(c.what);
    test::GameWorld t;
    for (const auto& [key, value] : c.store) t.store().set(key, value);
    t.load_scene("Level-Select");
    t.step();
    for (int i = 0; i < 4; ++i) {
      const std::string n = std::to_string(i + 1);
      const std::string expected = c.states[i];
      EXPECT_EQ(t.component<engine::Label>("state" + n).text(), expected) << "planet " << n;
      // find_any also returns inactive objects, which a hidden lock or mark is. An open planet
      // must have both hidden.
      EXPECT_EQ(t.find_any("lock" + n)->active(), expected == "Locked") << "planet " << n;
      EXPECT_EQ(t.find_any("beaten" + n)->active(), expected == "Beaten") << "planet " << n;
    }
  }
}

// The game's data with a scene list that lacks some scenes (the rest linked, not copied).
class ShortList {
 public:
  explicit ShortList(const std::vector<std::string>& left_out) {
    const std::filesystem::path assets = ORBIT_ASSETS_DIR;
    for (const auto& entry : std::filesystem::directory_iterator(assets))
      if (entry.path().filename() != "scenes")
        std::filesystem::create_directory_symlink(entry.path(),
                                                  dir_.path() / entry.path().filename());
    // A real directory, not a link: the shortened list is written into it and must not land in the
    // game's own assets.
    std::filesystem::create_directories(dir_.path() / "scenes");
    // The left-out scenes' files are still linked; just their names go from the list, so it is the
    // list lookup that fails.
    for (const auto& entry : std::filesystem::directory_iterator(assets / "scenes"))
      if (entry.path().filename() != "scene_list.json")
        std::filesystem::create_symlink(entry.path(),
                                        dir_.path() / "scenes" / entry.path().filename());
    nlohmann::json list;
    std::ifstream(assets / "scenes" / "scene_list.json") >> list;
    nlohmann::json kept = nlohmann::json::array();
    for (const auto& name : list["scenes"])
      if (std::find(left_out.begin(), left_out.end(), name) == left_out.end()) kept.push_back(name);
    list["scenes"] = kept;
    // The list was skipped when linking, so this creates a new file instead of writing through a
    // link to the original.
    dir_.write("scenes/scene_list.json", list.dump());
  }
  const std::filesystem::path& path() const { return dir_.path(); }

 private:
  test::TempDir dir_;
};

// The map, its sounds and a fade, around what asks for the scene.
std::string scene_with(const std::string& objects) {
  // The text ends in a comma before the inserted objects, so they must be at least one and carry
  // no trailing comma.
  return R"({"objects": [
    {"name": "sounds", "components": [{"class": "SoundSource"}, {"class": "SoundManagers"}]},
    {"name": "black", "components": [{"class": "Image", "color": [0, 0, 0, 0]},
                                      {"class": "Animator", "controller": "fade"}]},
    {"name": "master", "tag": "GameMaster", "components": [
      {"class": "Label"}, {"class": "gamemaster", "InputText": "master"}]},
    )" + objects +
         "]}";
}

struct Asker {
  const char* what;
  std::string objects;
  // Runs once after the load; it stays empty where the object asks by itself, as the title card
  // does after its delay.
  std::function<void(test::GameWorld&)> act;
  // What the notice quotes: the scene's name, or "scene" and the number when a build index was
  // asked for.
  const char* missing;
  const char* log;  // part of the log line
};

TEST(PlanetMap, ASceneTheGameLacksSendsThePlayerBackToTheMapWhichSaysSo) {
  const ShortList data({"level_1-2", "Level_Screen_1-2"});
  const Asker askers[] = {
      {"a title card", R"({"name": "card", "components": [{"class": "Label"},
         {"class": "Screen2", "respawnDelay": 0.5}]})",
       [](test::GameWorld&) {}, "level_1-2", "scene \"level_1-2\" is not in the scene list"},
      {"an exit door", R"({"name": "player", "tag": "Player", "layer": 11, "position": [5, 0],
         "components": [{"class": "Body", "gravityScale": 0},
                        {"class": "BoxCollider", "size": [0.6, 1.4]}, {"class": "player_move"}]},
        {"name": "door", "position": [5, 0], "components": [
          {"class": "BoxCollider", "size": [1.2, 2], "isTrigger": true},
          {"class": "door", "black": "black", "animator": "black"}]})",
       [](test::GameWorld& t) {
         // Player and door share a position, so their boxes overlap from the start. Fire2 is then
         // down for a single step and released before the wait for the map.
         t.step(3);
         t.hold("Fire2");
         t->step(0.021f);
         t.release("Fire2");
       },
       "Level_Screen_1-2", "scene \"Level_Screen_1-2\" is not in the scene list"},
      {"a map point", R"({"name": "cursor", "components": [{"class": "LevelSelectManagers",
         "levelTags": ["Level1"], "levelName": ["level_1-2"]}]})",
       [](test::GameWorld& t) {
         t.store().set("Level1", 1);
         t.step();
         t.press("Start");
       },
       "level_1-2", "scene \"level_1-2\" is not in the scene list"},
      {"Continue with a saved scene past the list", R"({"name": "menu", "components": [
         {"class": "saveManagers"}]})",
       [](test::GameWorld& t) {
         t.store().set("SavedScene", 99);
         t.step();
         t.component<saveManagers>("menu").ContinueGame();
       },
       "scene 99", "no scene with build index 99"},
      {"a button loading a build index past the list", R"({"name": "loader", "components": [
         {"class": "loadlevel"}, {"class": "Button", "target": "loader", "method": "LoadLevel",
          "argument": 99}]})",
       [](test::GameWorld& t) {
         t.step();
         t.component<engine::Button>("loader").click();
       },
       "scene 99", "no scene with build index 99"},
  };
  for (const Asker& a : askers) {
    SCOPED_TRACE(a.what);
    test::GameWorld t(data.path());
    t.load(scene_with(a.objects));
    a.act(t);
    // Up to 300 frames, 5 s at 60 a second. A failure here ends the whole test, so later rows do
    // not run.
    ASSERT_TRUE(t.step_until([&] { return t->scene().name == "Level-Select"; }, 300))
        << "still in " << t->scene().name;
    t.step();
    const engine::Object* notice = t.find("notice");
    ASSERT_NE(notice, nullptr) << "the notice shows";
    EXPECT_EQ(notice->get<engine::Label>()->text(),
              "Could not open \"" + std::string(a.missing) + "\": back on the map");
    EXPECT_TRUE(t.logged(a.log)) << "the log keeps the reason";
    // The notice must be gone 5.1 s later; find gives null for a hidden object too.
    t.step_seconds(5.1f);
    EXPECT_EQ(t.find("notice"), nullptr) << "and goes after a while";
  }
}

TEST(PlanetMap, ReachedAnyOtherWayTheMapShowsNoNotice) {
  test::GameWorld t;
  t.load_scene("Level-Select");
  t.step();
  EXPECT_EQ(t.find("notice"), nullptr);
}

}  // namespace
