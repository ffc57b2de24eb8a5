/*
 * Runs a respawn as one coroutine in two halves around a game-time wait: the death half hides the
 * player and clears the level, the return half brings both back. Initialisation must come first,
 * as it looks up the player, the health and the spawners that the coroutine uses. Apart from
 * respawns, each frame puts a time limit on dropped items.
 */
#include "game/level/reduced_level_manager.h"

#include <algorithm>

#include "engine/object/object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "game/core/score.h"
#include "game/enemies/enemy_spawner.h"
#include "game/level/respawn_steps.h"
#include "game/pickups/item_spawners.h"
#include "game/player/player_controller.h"
#include "game/player/player_health.h"

void ReducedLevelManager::RespawnPlayer2() {
  start(RespawnPlayerCo());
}

engine::Sequence ReducedLevelManager::RespawnPlayerCo() {
  engine::World& w = world();
  if (PlayerController* p = player.get()) {
    copy_effect_at(w, deathParticale, &p->object());
    p->set_enabled(false);
    if (auto* look = p->object().get<engine::SpriteRenderer>()) look->set_enabled(false);
  }
  Score::AddPoint(-pointPenalty);
  clear_after_death(w, kReducedLevelManagerRemovals);

  co_await engine::wait_game(respawnDelay);

  // Read again from the handle, because the player found before the wait may be gone by now.
  PlayerController* p = player.get();
  // Moves the player while its sprite is still off, so it does not show at the place of death.
  return_to_checkpoint(p, chekpoint.get());
  // Counted from the return: with respawnDelay 2, removals fall due at 0.1 s and spawns at 2.3 s
  // after the death.
  schedule_spawns(spawners_, kRespawnSpawnDelay);
  if (p) p->object().set_active(true);
  heal_fully(healmanager.get());
  if (p)
    if (auto* look = p->object().get<engine::SpriteRenderer>()) look->set_enabled(true);
  copy_effect_at(w, respawnParticale, chekpoint.get());
}

void ReducedLevelManager::on_init() {
  engine::World& w = world();
  player = w.find<PlayerController>();
  // Slot i here must match entry i of the list, since spawner() and describe() index both alike.
  for (size_t i = 0; i < spawners_.size(); ++i)
    spawners_[i] = w.find_component(kReducedLevelManagerSpawners[i].class_name);
  healmanager = w.find<PlayerHealth>();
}

void ReducedLevelManager::on_frame() {
  // Asking again each frame does not extend an item's life, as the earliest removal stands; a
  // death's 0.1 s removal therefore still beats the 5.1 s one.
  remove_first_of_each(world(), kReducedLevelManagerLooseItems, kLooseItemLifetime);
}

engine::Component* ReducedLevelManager::spawner(std::string_view field) const {
  for (size_t i = 0; i < spawners_.size(); ++i)
    if (kReducedLevelManagerSpawners[i].field == field) return spawners_[i].get();
  return nullptr;
}

void ReducedLevelManager::describe(engine::ClassBuilder<ReducedLevelManager>& c) {
  c.field("chekpoint", &ReducedLevelManager::chekpoint)
      .state("player", &ReducedLevelManager::player);
  // The spawner references in the order the scene data declares them.
  for (std::string_view field : kReducedLevelManagerSpawnerFields) {
    // Turns declaration order into Spawn order: "sheerysecond" is field 6 but slot 8. The
    // static_asserts on the lists ensure that a slot is found.
    const size_t i = spawner_slot(kReducedLevelManagerSpawners, field);
    auto get = [i](ReducedLevelManager& m) -> engine::ComponentRef& { return m.spawners_[i]; };
    // The slot's class decides the declared reference type: a random item spawner if its name is
    // among those kinds, otherwise an enemy spawner.
    const auto named = [&](const RandomItemSpawnerKind& kind) {
      return kind.class_name == kReducedLevelManagerSpawners[i].class_name;
    };
    if (std::any_of(kRandomItemSpawnerKinds.begin(), kRandomItemSpawnerKinds.end(), named))
      c.state_ref<RandomItemSpawner>(std::string(field), get);
    else
      c.state_ref<EnemySpawner>(std::string(field), get);
  }
  c.field("deathParticale", &ReducedLevelManager::deathParticale)
      .field("respawnParticale", &ReducedLevelManager::respawnParticale)
      .field("respawnDelay", &ReducedLevelManager::respawnDelay)
      .field("pointPenalty", &ReducedLevelManager::pointPenalty)
      .state("healmanager", &ReducedLevelManager::healmanager)
      .method("RespawnPlayer2", &ReducedLevelManager::RespawnPlayer2)
      .method("RespawnPlayerCo", &ReducedLevelManager::RespawnPlayerCo);
}
