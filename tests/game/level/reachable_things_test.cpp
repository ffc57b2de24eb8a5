// Nothing the character has to reach is buried in the ground: in every level built from a map,
// every pickup, sign, checkpoint, door and secret (what waits for the character on the
// PlayerZone layer, the pits aside), the start and the character itself stand clear of solid
// ground. A level drawn later is covered as soon as the scene list names its scene.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/object/layer_names.h"
#include "engine/object/object.h"
#include "engine/physics/queries.h"
#include "engine/scene/world.h"
#include "game/player/hurt_zones.h"
#include "support/game_world.h"

namespace {

const std::filesystem::path kAssets = ORBIT_ASSETS_DIR;

nlohmann::json read_json(const std::filesystem::path& file) {
  std::ifstream in(file);
  return nlohmann::json::parse(in);
}

// The listed scenes that are drawn from a map, with the map each names.
std::vector<std::pair<std::string, std::string>> map_scenes() {
  std::vector<std::pair<std::string, std::string>> out;
  const nlohmann::json list = read_json(kAssets / "scenes" / "scene_list.json");
  for (const auto& name : list["scenes"]) {
    const nlohmann::json scene =
        read_json(kAssets / "scenes" / (name.get<std::string>() + ".json"));
    if (scene.contains("map")) out.emplace_back(name, scene["map"]);
  }
  return out;
}

// Where the character is meant to go: the zones and pickups that wait for it, but not the pits.
bool must_be_reached(engine::Object& o, int zone_layer) {
  if (o.name() == "Start" || o.name() == "player") return true;
  return o.layer() == zone_layer && !o.get<KillPlayer>();
}

TEST(ReachableThings, EveryMapIsALevelOfTheSceneList) {
  std::set<std::string> named;
  for (const auto& [scene, map] : map_scenes()) named.insert(map);
  for (const auto& f : std::filesystem::directory_iterator(kAssets / "maps"))
    if (f.path().extension() == ".tmj") {
      EXPECT_TRUE(named.count(f.path().stem().string())) << f.path() << " is no listed level";
    }
}

TEST(ReachableThings, NothingTheCharacterMustReachStandsInSolidGround) {
  const auto scenes = map_scenes();
  ASSERT_FALSE(scenes.empty());
  for (const auto& [scene, map] : scenes) {
    SCOPED_TRACE(scene);
    test::GameWorld t;
    t.load_scene(scene);
    const int zone = engine::layer_names().layer_named("PlayerZone");
    const int ground = engine::layer_names().layer_named("Ground");
    ASSERT_GE(zone, 0);
    ASSERT_GE(ground, 0);
    int checked = 0;
    for (engine::Object* o : t->objects()) {
      if (!o || !must_be_reached(*o, zone)) continue;
      ++checked;
      const engine::Vec3 at = o->position();
      EXPECT_FALSE(
          engine::overlap_circle(t.world(), at.xy(), 0.02f, engine::LayerMask{1u << ground}))
          << o->name() << " at (" << at.x << ", " << at.y << ") is inside the ground";
    }
    EXPECT_GT(checked, 2);
  }
}

}  // namespace
