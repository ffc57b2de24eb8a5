#pragma once
// Small levels for the enemy tests: the sound service and flat ground on layer 9 (top at y = 0,
// from x = -20 to 20), plus an enemy built the way the enemy templates are: a body with its top
// corners cut, the stomp point, a hurt zone on the layer that meets only the character and goes
// with the enemy layers, the hit sound and flash, and the game's loot and effects ("GemPick",
// "Apple", "EnemyDeath", "EnemyHit").

#include <string>

#include "support/game_world.h"

namespace enemy_test {

inline std::string ground_scene(const std::string& objects) {
  return R"({"objects": [
    {"name": "sounds", "components": [{"class": "SoundSource"}, {"class": "SoundManagers"}]},
    {"name": "ground", "tag": "Ground", "layer": 9, "position": [0, -0.5],
     "components": [{"class": "BoxCollider", "size": [40, 1]}]})" +
         (objects.empty() ? "" : "," + objects) + "]}";
}

struct Enemy {
  std::string name = "enemy";
  float x = 0, y = 0.3f;  // standing on the ground: the body is 0.6 high
  int health = 3;
  std::string body = R"({"class": "Body", "fixedRotation": true, "mass": 1})";
  std::string components;  // more components, each followed by a comma
  std::string children;    // more children, each preceded by a comma
};

// 0.8 wide and 0.6 high, centred on its position; vertical sides up to 0.05 above the centre,
// the stomp point at 0.15, the top at 0.3.
inline std::string enemy(const Enemy& e) {
  return R"({"name": ")" + e.name + R"(", "tag": "Enemy", "layer": 8, "position": [)" +
         std::to_string(e.x) + ", " + std::to_string(e.y) + R"(], "components": [)" + e.body +
         R"(,
      {"class": "PolygonCollider", "friction": 0, "points": [[-0.4, -0.3], [0.4, -0.3],
        [0.4, 0.05], [0.24, 0.3], [-0.24, 0.3], [-0.4, 0.05]]},
      {"class": "SpriteRenderer", "sprite": "enemy_blob"},
      {"class": "SoundSource", "clip": "HitEnemy"},
      {"class": "ClipAnimation", "clip": "flashenemy"},)" +
         e.components + R"(
      {"class": "EnemyHealth", "enemyHealth": )" +
         std::to_string(e.health) + R"(, "coins": "GemPick", "apple": "Apple",
       "death": "EnemyDeath", "deathEfect": "EnemyHit", "stomp": ")" +
         e.name + R"(/stomp"}],
     "children": [{"name": "stomp", "position": [0, 0.15]},
       {"name": "hurt", "tag": "Enemy", "layer": "EnemyTouch", "position": [0, -0.13],
        "components": [{"class": "BoxCollider", "isTrigger": true, "size": [1, 0.3]},
                       {"class": "EnemyHURT", "damageToGive": 1}]})" +
         e.children + "]}";
}

// The number of live copies of a template.
inline size_t copies(test::GameWorld& t, const std::string& template_name) {
  return t.all_named(template_name + "(Clone)").size();
}

}  // namespace enemy_test
