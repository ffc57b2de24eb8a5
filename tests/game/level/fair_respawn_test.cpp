// A death is fair in every level drawn from a map: the level manager removes one copy of each
// enemy name and has every spawner make its enemy again, so each spawned enemy comes back once
// and none piles up. Two spawners that made copies of one name, or a spawner the manager does
// not find again, would leave a level with more or fewer enemies after each death.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/object/object.h"
#include "engine/scene/world.h"
#include "game/level_fixture.h"
#include "game/player/player_health.h"
#include "support/game_world.h"

namespace {

const std::filesystem::path kAssets = ORBIT_ASSETS_DIR;

std::vector<std::string> map_scenes() {
  std::vector<std::string> out;
  nlohmann::json list;
  std::ifstream(kAssets / "scenes" / "scene_list.json") >> list;
  for (const auto& name : list["scenes"]) {
    nlohmann::json scene;
    std::ifstream(kAssets / "scenes" / (name.get<std::string>() + ".json")) >> scene;
    if (scene.contains("map")) out.push_back(name);
  }
  return out;
}

// The spawned enemies of the level, by name.
std::map<std::string, int> spawned(test::GameWorld& t) {
  std::map<std::string, int> out;
  for (engine::Object* o : t->objects()) {
    const std::string& n = o->name();
    if (o->tag() == "Enemy" && n.size() > 7 && n.ends_with("(Clone)")) ++out[n];
  }
  return out;
}

TEST(FairRespawn, EachDeathBringsEverySpawnedEnemyBackOnce) {
  for (const std::string& scene : map_scenes()) {
    SCOPED_TRACE(scene);
    test::GameWorld t;
    fixture::set_progress(t, 3, 3, 9);
    t.load_scene(scene);
    t.step(600);  // past the start and the spawners' first call
    const std::map<std::string, int> before = spawned(t);
    for (int death = 1; death <= 3; ++death) {
      PlayerHealth::HurtPlayer(3);
      t.step(300);  // the removal, the wait, the return and the spawners' call
      EXPECT_EQ(spawned(t), before) << "after death " << death;
    }
  }
}

}  // namespace
