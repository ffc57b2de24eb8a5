// Every scene of the scene list and every template of assets/templates/ loads: names, types,
// references and the classes' own checks (art, sounds, animation files, ranges) all pass. A
// scene also runs a few frames, from the store a new game writes, without logging anything, so
// missing art that only animation frames name shows up here too.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/base/error.h"
#include "engine/object/object.h"
#include "engine/physics/layers.h"
#include "game/core/game_layers.h"
#include "support/game_world.h"

namespace {

TEST(Assets, EveryListedSceneLoadsAndRunsWithoutComplaint) {
  std::vector<std::string> names;
  {
    test::GameWorld t;
    names = t->scene_list().names();
  }
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    test::GameWorld t;
    // What a new game writes before the first level (lives and health to play with).
    for (const char* key : {"PlayerCurrentLives", "PlayerCurrentHealth", "PlayerMaxHealth"})
      t.store().set(key, 3);
    try {
      t.load_scene(name);
    } catch (const engine::DataError& e) {
      ADD_FAILURE() << e.what();
      continue;
    }
    t.step(5);
    for (const std::string& line : t.log()) ADD_FAILURE() << "logged: " << line;
  }
}

TEST(Assets, EveryTemplateLoads) {
  test::GameWorld t;
  std::set<std::string> names;  // sorted, so that failures read the same every run
  for (const auto& f : std::filesystem::directory_iterator(t->data_dir() / "templates"))
    if (f.path().extension() == ".json") names.insert(f.path().stem().string());
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    try {
      EXPECT_TRUE(t->get_template(name).loaded());
    } catch (const engine::DataError& e) {
      ADD_FAILURE() << e.what();
    }
  }
  for (const std::string& line : t.log()) ADD_FAILURE() << "logged: " << line;
}

// The flash after a hit lets the character pass through enemies by switching its contacts with
// the enemy layers off. An enemy's hurt zone or shot must meet the character on both its layers
// (its own, and the one a shuttle ride leaves it on), and the flash must switch that off: one on
// any other layer would hurt it on the way through, or never at all after a ride.
TEST(Assets, EveryEnemyHurtZoneAndShotMeetsTheCharacterOnBothItsLayersExceptWhileItFlashes) {
  test::GameWorld t;
  t.load(R"({"objects": []})");
  std::set<std::string> names;
  for (const auto& f : std::filesystem::directory_iterator(t->data_dir() / "templates"))
    if (f.path().extension() == ".json") names.insert(f.path().stem().string());
  struct Harm {
    std::string where;
    int layer;
  };
  std::vector<Harm> harms;
  int zones = 0, shots = 0;
  for (const std::string& name : names) {
    engine::Object* copy = t->copy(t->get_template(name), {}, {});
    std::vector<engine::Object*> open{copy};
    while (!open.empty()) {
      engine::Object* o = open.back();
      open.pop_back();
      for (engine::Object* child : o->children()) open.push_back(child);
      bool harmful = o->tag() == "RockBulets";
      shots += harmful;
      if (o->tag() == "Enemy")
        for (const auto& c : o->components())
          if (c->class_name() == "EnemyHURT" || c->class_name() == "rockhurt") {
            harmful = true;
            ++zones;
          }
      if (harmful) harms.push_back({name + ": " + o->name(), o->layer()});
    }
    t->remove(copy);
  }
  EXPECT_GT(zones, 40) << "the enemy templates carry their hurt zones";
  EXPECT_GE(shots, 8) << "and the shooters their shots";
  engine::PhysicsLayers& layers = engine::physics_layers();
  for (bool flashing : {false, true}) {
    if (flashing) set_player_enemy_contacts(false);  // as loaded first, then as the flash leaves it
    for (const Harm& h : harms)
      for (int character : kCharacterLayers)
        EXPECT_EQ(layers.contacts(character, h.layer), !flashing)
            << h.where << " on layer " << h.layer << (flashing ? " meets" : " misses")
            << " a character on layer " << character << (flashing ? " that flashes" : "");
  }
}

}  // namespace
