#pragma once
// A small level for the controller's tests: flat ground on layer 9 from x = -20 to 20 (top at
// y = 0), and the character standing on it at x = 0, set up as in the game (probes, fire
// point, standing and crouching colliders, animator, running sound, dust, apple template).
// `extra` adds objects to the scene; `fields` adds PlayerController fields.

#include <string>
#include <vector>

#include "engine/physics/body.h"
#include "engine/physics/shapes.h"
#include "game/player/player_controller.h"
#include "support/game_world.h"

namespace player_test {

constexpr float kJumpHeight = 8;  // units per second
constexpr float kKnockback = 4;   // units per second
constexpr float kKnockbackLenght = 0.3f;
constexpr float kFlashDuration = 0.1f;
constexpr int kFlashes = 2;

inline std::string scene(const std::string& extra = "", const std::string& fields = "") {
  return R"({"objects": [
    {"name": "sounds", "components": [{"class": "SoundSource"}, {"class": "SoundManagers"}]},
    {"name": "ground", "tag": "Ground", "layer": 9, "position": [0, -0.5],
     "components": [{"class": "BoxCollider", "size": [40, 1]}]},
    {"name": "player", "tag": "Player", "layer": 11, "position": [0, 0.76],
     "components": [
       {"class": "Body", "fixedRotation": true, "mass": 1},
       {"class": "PolygonCollider", "friction": 0,
        "points": [[-0.3, -0.75], [0.3, -0.75], [0.3, 0.6], [-0.3, 0.6]]},
       {"class": "PolygonCollider", "friction": 0,
        "points": [[-0.3, -0.75], [0.3, -0.75], [0.3, 0.1], [-0.3, 0.1]]},
       {"class": "SpriteRenderer", "sprite": "player_idle", "size": [1, 1.5]},
       {"class": "Animator", "controller": "player"},
       {"class": "SoundSource", "clip": "run", "loop": true},
       {"class": "player_move", "jumpHeight": 8, "moveSpeed": 3,
        "groundChek": "player/groundChek", "cellPoint": "player/cellPoint",
        "groundChekRadius": 0.28, "whatisGround": [9], "firePoint": "player/firePoint",
        "bullets": "ThrownApple", "dust": "player/dust", "knockback": 4, "knockbackLenght": 0.3,
        "flashDuration": 0.1, "numberOfFlashes": 2)" +
         fields + R"(},
       {"class": "colidercontrol", "stand": "player", "crouch": "player#1"}
     ],
     "children": [
       {"name": "groundChek", "position": [0, -0.75]},
       {"name": "cellPoint", "position": [0, 0.27]},
       {"name": "firePoint", "position": [0.6, -0.15]},
       {"template": "Dust", "name": "dust", "position": [0, -0.7]}
     ]}
    )" + (extra.empty() ? "" : "," + extra) +
         "]}";
}

// A slime (the real template) standing still on the ground at x, its patrol off: an enemy for
// the character to walk into.
inline std::string still_slime(const std::string& name, float x) {
  return R"({"template": "slimeenemy", "name": ")" + name + R"(", "position": [)" +
         std::to_string(x) + R"(, 0.375], "override": [
    {"class": "Body", "type": "static"}, {"class": "EnemyPatrol", "enabled": false}]})";
}

// A world holding the scene, one frame in (everything initialised, standing on the ground).
class PlayerWorld : public test::GameWorld {
 public:
  explicit PlayerWorld(const std::string& extra = "", const std::string& fields = "") {
    load(scene(extra, fields));
    step();
  }
  PlayerController& move() { return component<PlayerController>("player"); }
  engine::Body& body() { return component<engine::Body>("player"); }
  engine::Object& player() { return object("player"); }
  // The standing and the crouching collider.
  engine::PolygonCollider& stand() { return *polygons()[0]; }
  engine::PolygonCollider& crouch() { return *polygons()[1]; }
  std::vector<engine::PolygonCollider*> polygons() {
    std::vector<engine::PolygonCollider*> out;
    player().get_all(out);
    return out;
  }
  // Steps until the probe finds ground (at most four seconds).
  bool settle() {
    return step_until([&] { return move().grounded; }, 240);
  }
};

// How many thrown apples are in flight.
inline size_t apples(const PlayerWorld& t) {
  return t.all_named("ThrownApple(Clone)").size();
}

}  // namespace player_test
