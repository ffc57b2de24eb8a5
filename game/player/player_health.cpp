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
#include "game/core/sound_managers.h"
#include "game/core/store_keys.h"
#include "game/player/player_move.h"

void HealthPlayer::HurtPlayer(int32_t damageToGive) {
  int32_t& health = playerHealth();
  health = counter_plus(health, -int64_t{damageToGive});
  engine::progress_store().set(store_keys::kPlayerCurrentHealth, health);
}

void HealthPlayer::FullHealth() {
  playerHealth() = engine::progress_store().get(store_keys::kPlayerMaxHealth);
  engine::progress_store().set(store_keys::kPlayerCurrentHealth, playerHealth());
}

void HealthPlayer::on_init() {
  engine::PhysicsLayers& layers = engine::physics_layers();
  playerLayer = object().layer();
  enemyLayer = engine::layer_names().layer_named("Enemy");
  layers.set_contacts(playerLayer, enemyLayer, true);
  player = world().find<player_move>();
  healtBar = object().get<engine::Slider>();
  isDead = false;
  playerHealth() = engine::progress_store().get(store_keys::kPlayerCurrentHealth);
  LevelManager = find_first<Respawner>(world());
  lifesystem = find_first<LivesCounter>(world());
}

void HealthPlayer::on_frame() {
  if (playerHealth() <= 0 && !isDead) die();
  if (playerHealth() > maxPlayerHealth) playerHealth() = maxPlayerHealth;  // shown, not stored
  if (engine::Slider* bar = healtBar.get()) bar->set_value(static_cast<float>(playerHealth()));
}

void HealthPlayer::die() {
  playerHealth() = 0;  // not stored: the store keeps the value the last hit left
  if (Respawner* lm = LevelManager.get()) lm->RespawnPlayer();
  isDead = true;
  engine::physics_layers().set_contacts(playerLayer, enemyLayer, true);
  if (LivesCounter* lives = lifesystem.get()) lives->TakeLife();
  if (player_move* p = player.get()) p->object().set_active(false);
  SoundManagers::PlaySound("Dead");
}

void HealthPlayer::describe(engine::ClassBuilder<HealthPlayer>& c) {
  c.field("maxPlayerHealth", &HealthPlayer::maxPlayerHealth)
      .field("isDead", &HealthPlayer::isDead)
      .method("FullHealth", &HealthPlayer::FullHealth);
}
