/*
 * Keeps the player's health as one class-wide counter with a stored copy beside it. HurtPlayer and
 * FullHealth write both, while the frame step and die change the counter alone, so the two can
 * differ until the next write. on_init loads the counter from the store, and on_frame then acts on
 * whatever the counter holds. isDead ties on_frame to die: one tests it, the other sets it, so a
 * counter resting at 0 brings a single death.
 */
#include "game/player/player_health.h"

#include "engine/object/layer_names.h"
#include "engine/object/object.h"
#include "engine/physics/layers.h"
#include "engine/scene/world.h"
#include "engine/store/store.h"
#include "engine/ui/slider.h"
#include "game/core/find_first.h"
#include "game/core/lives_counter.h"
#include "game/core/respawner.h"
#include "game/core/sound_service.h"
#include "game/core/store_keys.h"
#include "game/player/player_controller.h"

void PlayerHealth::HurtPlayer(int32_t damageToGive) {
  int32_t& health = playerHealth();
  // Widening to 64 bits before negating keeps the lowest int32_t from overflowing. Health 3 with
  // damage 1 gives 2; damage -1 gives 4, which the next frame step may cut back.
  health = counter_plus(health, -int64_t{damageToGive});
  engine::progress_store().set(store_keys::kPlayerCurrentHealth, health);
}

void PlayerHealth::FullHealth() {
  // No clamp here: with a stored maximum of 5 and maxPlayerHealth 3, the counter drops to 3 on the
  // next frame while the store keeps 5.
  playerHealth() = engine::progress_store().get(store_keys::kPlayerMaxHealth);
  engine::progress_store().set(store_keys::kPlayerCurrentHealth, playerHealth());
}

void PlayerHealth::on_init() {
  engine::PhysicsLayers& layers = engine::physics_layers();
  playerLayer = object().layer();
  enemyLayer = engine::layer_names().layer_named("Enemy");
  // The contact setting lives in the shared physics layers, not in this object, so it is turned on
  // here rather than assumed.
  layers.set_contacts(playerLayer, enemyLayer, true);
  player = world().find<PlayerController>();
  healtBar = object().get<engine::Slider>();
  isDead = false;
  playerHealth() = engine::progress_store().get(store_keys::kPlayerCurrentHealth);
  LevelManager = find_first<Respawner>(world());
  lifesystem = find_first<LivesCounter>(world());
}

void PlayerHealth::on_frame() {
  // Death comes before the bar is set: a hit that leaves -1 is zeroed by die, and the bar shows 0
  // in the same frame.
  if (playerHealth() <= 0 && !isDead) die();
  if (playerHealth() > maxPlayerHealth) playerHealth() = maxPlayerHealth;  // shown, not stored
  if (engine::Slider* bar = healtBar.get()) bar->set_value(static_cast<float>(playerHealth()));
}

void PlayerHealth::die() {
  playerHealth() = 0;  // not stored: the store keeps the value the last hit left
  if (Respawner* lm = LevelManager.get()) lm->RespawnPlayer();
  // Set after RespawnPlayer returns, so the respawn has to clear it later; cleared inside that
  // call, it would be set again here.
  isDead = true;
  engine::physics_layers().set_contacts(playerLayer, enemyLayer, true);
  if (LivesCounter* lives = lifesystem.get()) lives->TakeLife();
  if (PlayerController* p = player.get()) p->object().set_active(false);
  SoundService::PlaySound("Dead");
}

void PlayerHealth::describe(engine::ClassBuilder<PlayerHealth>& c) {
  c.field("maxPlayerHealth", &PlayerHealth::maxPlayerHealth)
      .class_wide("playerHealth", &PlayerHealth::playerHealth)
      .state("LevelManager", &PlayerHealth::LevelManager)
      .state("healtBar", &PlayerHealth::healtBar)
      .state("isDead", &PlayerHealth::isDead)
      .state("lifesystem", &PlayerHealth::lifesystem)
      .state("player", &PlayerHealth::player)
      .state("playerLayer", &PlayerHealth::playerLayer)
      .state("enemyLayer", &PlayerHealth::enemyLayer)
      .method("FullHealth", &PlayerHealth::FullHealth);
}
