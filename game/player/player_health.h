#pragma once
// PlayerHealth ("HealthPlayer" in the scene data): watches the shared health counter from the
// level's health bar. Anything that hurts the player calls the class-wide HurtPlayer; this script's
// frame step then turns a health of 0 or less into one death (respawn, a life taken, the player
// deactivated), cuts a health above the maximum back, and shows the counter on the bar.
//
// Looked up: healtBar (slider on the own object); player (found by type); LevelManager (the
// level's Respawner) and lifesystem (its LivesCounter), the first of each. playerHealth comes
// from the store's "PlayerCurrentHealth"; isDead is reset to false at initialisation.

#include <cstdint>

#include "engine/object/component.h"
#include "engine/object/handle.h"
#include "engine/object/registry.h"
#include "game/core/counters.h"

namespace engine {
class Slider;
}
class LivesCounter;
class Respawner;
class PlayerController;

class PlayerHealth : public engine::Script {
 public:
  // The class-wide health counter (shared_counters().health).
  static int32_t& playerHealth() { return shared_counters().health; }
  // Lowers the counter by damageToGive (negative heals) and stores it. Needs no instance; the
  // death and the clamp come with the next frame step.
  static void HurtPlayer(int32_t damageToGive);
  // Health := the stored "PlayerMaxHealth", and stored as the current health.
  void FullHealth();

  void on_init() override;
  void on_frame() override;
  static void describe(engine::ClassBuilder<PlayerHealth>& c);

  // Upper bound applied every frame; a respawn restores the stored "PlayerMaxHealth" instead.
  int32_t maxPlayerHealth = 0;
  engine::Ref<Respawner> LevelManager;
  engine::Ref<engine::Slider> healtBar;
  bool isDead = false;  // from the death until the respawn sequence clears it
  engine::Ref<LivesCounter> lifesystem;
  engine::Ref<PlayerController> player;
  int32_t playerLayer = 0;
  int32_t enemyLayer = -1;

 private:
  void die();
};
