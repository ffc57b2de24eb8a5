/*
 * Adds the player's health script and three scripts for harmful zones to the registry under their
 * class names.
 */
#include "engine/object/registry.h"
#include "game/core/game_classes.h"
#include "game/player/hurt_zones.h"
#include "game/player/player_health.h"

void register_player_health_classes(engine::Registry& registry) {
  registry.add<HealthPlayer>("HealthPlayer");
  registry.add<ContactHit>("ContactHit");
  registry.add<EnemyHURT>("EnemyHURT");
  registry.add<KillPlayer>("KillPlayer");
}
