/*
 * Runs a respawn that costs points, with no fall check and no contact switching. on_init fills the
 * handles that the coroutine reads later. RespawnPlayer2 starts the coroutine, whose first half
 * runs at once and whose second half follows the delay. on_frame expires loose items whether or
 * not a respawn is running.
 */
#include "game/level/level_manager2.h"

#include "engine/object/object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "game/core/score.h"
#include "game/level/respawn_steps.h"
#include "game/player/player_health.h"
#include "game/player/player_move.h"

void LevelManagers2::RespawnPlayer2() {
  start(RespawnPlayerCo());
}

engine::Sequence LevelManagers2::RespawnPlayerCo() {
  engine::World& w = world();
  if (player_move* p = player.get()) {
    copy_effect_at(w, deathParticale, &p->object());
    p->set_enabled(false);
    if (auto* look = p->object().get<engine::SpriteRenderer>()) look->set_enabled(false);
  }
  // The field is negated, so a pointPenalty of 50 reaches AddPoint as -50; this runs even when
  // there is no player.
  Score::AddPoint(-pointPenalty);
  clear_after_death(w, kLevelManagers2Removals);

  co_await engine::wait_game(respawnDelay);

  player_move* p = player.get();
  return_to_checkpoint(p, chekpoint.get());
  schedule_spawns(spawners_, kRespawnSpawnDelay);
  // Activated only after the move, so the player does not reappear where it died.
  if (p) p->object().set_active(true);
  heal_fully(healmanager.get());
  if (p)
    if (auto* look = p->object().get<engine::SpriteRenderer>()) look->set_enabled(true);
  copy_effect_at(w, respawnParticale, chekpoint.get());
}

void LevelManagers2::on_init() {
  engine::World& w = world();
  player = w.find<player_move>();
  // Looked up as plain components because the table also lists item spawners; schedule_spawns
  // needs no more, as it reaches Spawn by name.
  for (size_t i = 0; i < spawners_.size(); ++i)
    spawners_[i] = w.find_component(kLevelManagers2Spawners[i].class_name);
  healmanager = w.find<HealthPlayer>();
}

void LevelManagers2::on_frame() {
  remove_first_of_each(world(), kLevelManagers2LooseItems, kLooseItemLifetime);
}

engine::Component* LevelManagers2::spawner(std::string_view field) const {
  for (size_t i = 0; i < spawners_.size(); ++i)
    if (kLevelManagers2Spawners[i].field == field) return spawners_[i].get();
  return nullptr;
}

void LevelManagers2::describe(engine::ClassBuilder<LevelManagers2>& c) {
  c.field("chekpoint", &LevelManagers2::chekpoint)
      .field("deathParticale", &LevelManagers2::deathParticale)
      .field("respawnParticale", &LevelManagers2::respawnParticale)
      .field("respawnDelay", &LevelManagers2::respawnDelay)
      .field("pointPenalty", &LevelManagers2::pointPenalty)
      .method("RespawnPlayer2", &LevelManagers2::RespawnPlayer2)
      .method("RespawnPlayerCo", &LevelManagers2::RespawnPlayerCo);
}
