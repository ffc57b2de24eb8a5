// Pickups and the zones that wait for the character (signs, checkpoints, doors, secret areas,
// pits, ladders) lie on a layer that meets only the character's two layers and the ground: a
// thrown apple, an enemy or a shot passes them, while the character still takes and triggers
// them (the pickups' and zones' own tests).

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/object/object.h"
#include "engine/physics/layers.h"
#include "game/core/counters.h"
#include "game/core/game_layers.h"
#include "game/level/doors.h"
#include "game/player/player_fixture.h"
#include "support/game_world.h"

namespace {

// Scripts that react to the character alone (exit doors are told by their type).
const std::set<std::string, std::less<>> kCharacterOnly = {
    "PickSGerry", "CoinsPick", "coins",      "HealthPick", "PickLife",   "AmmoItem", "ChekPoint",
    "chekPoint2", "Sign",      "SecterArea", "Leader",     "KillPlayer", "LevelLoad"};

bool waits_for_the_character(const engine::Object& o) {
  for (const auto& c : o.components())
    if (kCharacterOnly.count(c->class_name()) || dynamic_cast<const ExitDoor*>(c.get()))
      return true;
  return false;
}

// What an object of the layer meets; empty when it meets only the character and the ground.
std::string meets_besides(int layer) {
  const engine::PhysicsLayers& layers = engine::physics_layers();
  std::string out;
  for (int other = 0; other < 32; ++other) {
    const bool allowed = other == kPlayerLayer || other == kEnemyLayer2 || other == 9;
    if (layers.contacts(layer, other) && !allowed) out += " " + std::to_string(other);
  }
  for (int character : kCharacterLayers)
    if (!layers.contacts(layer, character)) out += " (misses " + std::to_string(character) + ")";
  return out;
}

void check_tree(engine::Object* root, const std::string& where, int& found) {
  std::vector<engine::Object*> open{root};
  while (!open.empty()) {
    engine::Object* o = open.back();
    open.pop_back();
    for (engine::Object* child : o->children()) open.push_back(child);
    if (!waits_for_the_character(*o)) continue;
    ++found;
    EXPECT_EQ(meets_besides(o->layer()), "")
        << where << ": " << o->name() << " on layer " << o->layer() << " meets more";
  }
}

TEST(CharacterZones, EveryPickupAndZoneOfTheCharacterMeetsOnlyItAndTheGround) {
  int found = 0;
  {
    test::GameWorld t;
    t.load(R"({"objects": []})");
    std::set<std::string> names;
    for (const auto& f : std::filesystem::directory_iterator(t->data_dir() / "templates"))
      if (f.path().extension() == ".json") names.insert(f.path().stem().string());
    for (const std::string& name : names) {
      engine::Object* copy = t->copy(t->get_template(name), {}, {});
      check_tree(copy, name, found);
      t->remove(copy);
    }
  }
  std::vector<std::string> scenes;
  {
    test::GameWorld t;
    scenes = t->scene_list().names();
  }
  for (const std::string& scene : scenes) {
    test::GameWorld t;
    for (const char* key : {"PlayerCurrentLives", "PlayerCurrentHealth", "PlayerMaxHealth"})
      t.store().set(key, 3);
    t.load_scene(scene);
    for (engine::Object* o : t->objects())
      if (o && !o->parent()) check_tree(o, scene, found);
  }
  EXPECT_GT(found, 100) << "the levels' coins, signs, checkpoints and doors were looked at";
}

// A thrown apple flies on through each, and leaves it as it was.
TEST(CharacterZones, AThrownAppleFliesOnThroughPickupsAndZones) {
  for (const char* name :
       {"coin", "coinPlain", "GemPick", "bigCoin", "HeartPick", "LifeToken", "Apple", "cherry",
        "Sign", "Checkpoint", "SecretArea", "ExitDoor_door", "Pit"}) {
    SCOPED_TRACE(name);
    player_test::PlayerWorld t;
    const float height = t.object("firePoint").position().y;
    engine::Object* item = t->copy(t->get_template(name), {2.5f, height, 0}, {});
    ASSERT_NE(item, nullptr);
    t.step();
    shared_counters().ammo = 1;
    t.press("Fire3");
    t.step(25);  // 3.3 units at 8 a second
    const std::vector<engine::Object*> apples = t.all_named("ThrownApple(Clone)");
    ASSERT_EQ(apples.size(), 1u) << "ended on it";
    EXPECT_GT(apples[0]->position().x, 3.5f);
    EXPECT_TRUE(t.all_named("AppleImpact(Clone)").empty());
    EXPECT_FALSE(item->removing());
  }
}

// A walking slime passes an apple pickup and a coin lying in its way, and leaves them there.
TEST(CharacterZones, AWalkerPassesThem) {
  player_test::PlayerWorld t(R"({"template": "slimeenemy", "name": "slime", "position": [6, 0.375]},
    {"template": "Apple", "name": "apples", "position": [4, 0.25]},
    {"template": "coin", "name": "coin", "position": [2.5, 0.25]})");
  t.player().set_position({-18, 0.76f, 0});  // out of the way
  ASSERT_TRUE(t.step_until([&] { return t.object("slime").position().x < 1.5f; }, 600))
      << "held up at x " << t.object("slime").position().x;
  EXPECT_NE(t.find("apples"), nullptr);
  EXPECT_NE(t.find("coin"), nullptr);
}

}  // namespace
