#pragma once
// A small level for the health, respawn and lives tests: the player, a start point, the sound
// service, the health bar, the lives label, an inactive game-over panel and a level manager,
// plus whatever objects a test adds.

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/audio/audio_system.h"
#include "engine/base/log.h"
#include "engine/physics/contact.h"
#include "game/core/store_keys.h"
#include "support/game_world.h"

namespace fixture {

struct Level {
  std::string manager = "LevelManager";
  float respawnDelay = 1;
  int maxPlayerHealth = 5;
  std::string manager_extra;  // more fields of the manager, starting with a comma
  std::string objects;        // more objects, each followed by a comma
};

// The player starts at (0, 0) with a red material colour (as a flash would leave it); the
// start point is at (-4, 2), turned 15 degrees.
inline std::string level_scene(const Level& l) {
  return R"({"objects": [)" + l.objects + R"(
    {"name": "player", "tag": "Player", "layer": 11, "components": [
      {"class": "SpriteRenderer", "sprite": "player_idle", "materialColor": [1, 0, 0, 1]},
      {"class": "player_move", "knockback": 3, "knockbackLenght": 0.25}]},
    {"name": "start", "position": [-4, 2], "rotation": 15},
    {"name": "sound", "components": [{"class": "SoundSource"}, {"class": "SoundManagers"}]},
    {"name": "healthBar", "components": [
      {"class": "Slider", "maxValue": 10},
      {"class": "HealthPlayer", "maxPlayerHealth": )" +
         std::to_string(l.maxPlayerHealth) + R"(}]},
    {"name": "lives", "components": [{"class": "Label"},
      {"class": "LifeManager", "DeadUI": "gameOver", "sound": "music"}]},
    {"name": "gameOver", "active": false},
    {"name": "music", "components": [
      {"class": "SoundSource", "clip": "run", "loop": true, "playOnAwake": true, "music": true}]},
    {"name": "level", "components": [{"class": ")" +
         l.manager + R"(", "chekpoint": "start", "deathParticale": "DeathEffect",
      "respawnParticale": "RespawnEffect", "respawnDelay": )" +
         std::to_string(l.respawnDelay) + l.manager_extra + R"(}]}
  ]})";
}

// Store values a level starts from: health, maximum health and lives.
inline void set_progress(test::GameWorld& t, int health, int max_health, int lives) {
  t.store().set(store_keys::kPlayerCurrentHealth, health);
  t.store().set(store_keys::kPlayerMaxHealth, max_health);
  t.store().set(store_keys::kPlayerCurrentLives, lives);
}

inline int store_value(test::GameWorld& t, std::string_view key) {
  return t.store().get(key);
}

inline size_t log_count(std::string_view line) {
  const auto& lines = engine::log_lines();
  return static_cast<size_t>(std::count(lines.begin(), lines.end(), line));
}

// How many times a clip was played so far.
// A trigger contact as the physics room delivers it: `other` entered the receiver's zone.
inline engine::Contact entered_by(engine::Object& other) {
  engine::Contact c;
  c.other_object = &other;
  return c;
}

}  // namespace fixture
