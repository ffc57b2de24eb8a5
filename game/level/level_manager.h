#pragma once
// LevelManager: the level's respawn. On a death or a fall into a pit it runs RespawnPlayerCo:
// a death effect, every spawned enemy and loose item removed by name, a pause, then the player
// back at the checkpoint with full health while every spawner it holds spawns again. Between
// respawns it removes dropped gems and apples 5.1 s after it first sees them. A player who falls
// out of the level, kFallBelowGround under its lowest fixed collider, is brought back as from
// a pit, once per fall.
//
// Found by type at initialisation: player, healmanager, and one spawner of each kind in
// kLevelManagerSpawners.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/base/math.h"
#include "engine/base/sequence.h"
#include "engine/object/component.h"
#include "engine/object/field_types.h"
#include "engine/object/handle.h"
#include "engine/object/registry.h"
#include "game/core/respawner.h"
#include "game/level/respawn_lists.h"

class PlayerController;
class PlayerHealth;
class EnemySpawner;

// How far under the level's lowest fixed collider a fall ends, in world units.
constexpr float kFallBelowGround = 10;

class LevelManager : public Respawner {
 public:
  // Starts a RespawnPlayerCo (its first step runs inside this call), then switches contacts
  // between layer 11 and layers 8 and 15 on. Calls while one runs start independent ones.
  void RespawnPlayer() override;
  // The respawn sequence; lasts respawnDelay seconds of game time.
  engine::Sequence RespawnPlayerCo();

  void on_init() override;
  void on_frame() override;
  static void describe(engine::ClassBuilder<LevelManager>& c);

  // The spawner found for a field of kLevelManagerSpawners ("Rat", "enemy", ...), or nullptr.
  EnemySpawner* spawner(std::string_view field) const;

  engine::ObjectRef chekpoint;
  engine::Ref<PlayerController> player;
  engine::TemplateRef deathParticale;
  engine::TemplateRef respawnParticale;
  float respawnDelay = 0;  // seconds
  int32_t pointPenalty = 0;
  engine::Ref<PlayerHealth> healmanager;
  engine::Color normalColor{1, 1, 1, 1};

 private:
  // One per row of kLevelManagerSpawners, in its order; empty where the level has none.
  std::array<engine::ComponentRef, kLevelManagerSpawners.size()> spawners_;
  std::optional<float> bottom_;  // y below which the player has fallen out; none: no ground
  bool fallen_ = false;          // the player is below bottom_ and its respawn has begun
};
