/*
 * Brings the player back after a death or a fall and clears away loose items. RespawnPlayer starts
 * a sequence in two halves: the first takes the controls away and empties the level, the second,
 * after the pause, restores player, spawners and health. The spawner array runs parallel to
 * kLevelManagerSpawners, so an index means the same kind in on_init, spawner and describe.
 */
#include "game/level/level_manager.h"

#include "engine/object/object.h"
#include "engine/physics/queries.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "game/core/game_layers.h"
#include "game/enemies/enemy_spawner.h"
#include "game/level/respawn_steps.h"
#include "game/player/player_controller.h"
#include "game/player/player_health.h"

void LevelManager::RespawnPlayer() {
  start(RespawnPlayerCo());
  set_player_enemy_contacts(true);
}

engine::Sequence LevelManager::RespawnPlayerCo() {
  engine::World& w = world();
  if (PlayerController* p = player.get()) {
    copy_effect_at(w, deathParticale, &p->object());
    p->set_enabled(false);
  }
  set_character_contacts(kEnemyLayer, true);
  clear_after_death(w, kLevelManagerRemovals);

  co_await engine::wait_game(respawnDelay);

  // Fetched again because the player may have gone during the pause; the steps below allow for a
  // null pointer.
  PlayerController* p = player.get();
  return_to_checkpoint(p, chekpoint.get());
  // Repeated after the pause, in case the contacts were switched off while it lasted.
  set_character_contacts(kEnemyLayer, true);
  schedule_spawns(spawners_, kRespawnSpawnDelay);
  auto* look = p ? p->object().get<engine::SpriteRenderer>() : nullptr;
  if (look) look->set_material_color(normalColor);  // ends a red flash cut short by the death
  if (p) p->object().set_active(true);
  heal_fully(healmanager.get());
  if (look) look->set_enabled(true);
  copy_effect_at(w, respawnParticale, chekpoint.get());
}

void LevelManager::on_init() {
  engine::World& w = world();
  player = w.find<PlayerController>();
  for (size_t i = 0; i < spawners_.size(); ++i)
    spawners_[i] = w.find<EnemySpawner>(kLevelManagerSpawners[i].class_name);
  healmanager = w.find<PlayerHealth>();
  // With the lowest fixed collider at y = -4 the limit is -14. Without one `bottom_` stays empty
  // and the fall test in on_frame is skipped.
  if (std::optional<float> lowest = engine::lowest_fixed_point(w))
    bottom_ = *lowest - kFallBelowGround;
}

void LevelManager::on_frame() {
  // Nothing stops a fall past the level's last ground: it ends like a pit, once.
  if (PlayerController* p = player.get(); p && bottom_) {
    const bool below = p->object().position().y < *bottom_;
    // Only the step from above the limit to below it starts a respawn. `fallen_` stays true while
    // the player is still down there during the pause; without it each of those frames would start
    // another sequence. It clears once the player is back above, ready for the next fall.
    if (below && !fallen_) RespawnPlayer();
    fallen_ = below;
  }
  remove_first_of_each(world(), kLevelManagerLooseItems, kLooseItemLifetime);
}

// Gives nullptr both for an unknown field name and for a kind the level has no spawner of. The
// cast relies on the slots holding nothing but EnemySpawner, as on_init fills them.
EnemySpawner* LevelManager::spawner(std::string_view field) const {
  for (size_t i = 0; i < spawners_.size(); ++i)
    if (kLevelManagerSpawners[i].field == field)
      return static_cast<EnemySpawner*>(spawners_[i].get());
  return nullptr;
}

void LevelManager::describe(engine::ClassBuilder<LevelManager>& c) {
  c.field("chekpoint", &LevelManager::chekpoint).state("player", &LevelManager::player);
  // One reference per spawner kind, in the order the scene data declares them.
  for (std::string_view field : kLevelManagerSpawnerFields) {
    // The scene data's order need not be the slot order, so each name is mapped to its slot. The
    // index is captured by value, as the accessor must not depend on a variable of this loop.
    const size_t i = spawner_slot(kLevelManagerSpawners, field);
    c.state_ref<EnemySpawner>(std::string(field), [i](LevelManager& m) -> engine::ComponentRef& {
      return m.spawners_[i];
    });
  }
  c.field("deathParticale", &LevelManager::deathParticale)
      .field("respawnParticale", &LevelManager::respawnParticale)
      .field("respawnDelay", &LevelManager::respawnDelay)
      .field("pointPenalty", &LevelManager::pointPenalty)
      .state("healmanager", &LevelManager::healmanager)
      .field("normalColor", &LevelManager::normalColor)
      .method("RespawnPlayer", &LevelManager::RespawnPlayer)
      .method("RespawnPlayerCo", &LevelManager::RespawnPlayerCo);
}
