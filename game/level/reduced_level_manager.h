#pragma once
// ReducedLevelManager ("LevelManagers2" in the scene data): the level manager of levels with only
// the general enemies. Its respawn hides the player, takes pointPenalty points, clears the general
// enemies and pickups, and after the pause re-triggers the general enemy spawners and the random
// item spawners. Nothing in the game starts it; the scene data binds RespawnPlayer2.
//
// Found by type at initialisation: player, healmanager, and the spawners of
// kReducedLevelManagerSpawners.

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/base/sequence.h"
#include "engine/object/component.h"
#include "engine/object/field_types.h"
#include "engine/object/handle.h"
#include "engine/object/registry.h"
#include "game/level/respawn_lists.h"

class PlayerController;
class PlayerHealth;

class ReducedLevelManager : public engine::Script {
 public:
  // Starts a RespawnPlayerCo (first step inside this call); contacts are left alone.
  void RespawnPlayer2();
  // The respawn sequence; lasts respawnDelay seconds of game time.
  engine::Sequence RespawnPlayerCo();

  void on_init() override;
  void on_frame() override;
  static void describe(engine::ClassBuilder<ReducedLevelManager>& c);

  // The spawner found for a field of kReducedLevelManagerSpawners ("enemy", "gem", ...), or
  // nullptr.
  engine::Component* spawner(std::string_view field) const;

  engine::ObjectRef chekpoint;
  engine::Ref<PlayerController> player;
  engine::TemplateRef deathParticale;
  engine::TemplateRef respawnParticale;
  float respawnDelay = 0;  // seconds
  int32_t pointPenalty = 0;
  engine::Ref<PlayerHealth> healmanager;

 private:
  std::array<engine::ComponentRef, kReducedLevelManagerSpawners.size()> spawners_;
};
