/*
 * Gathers the registration functions of the script groups into one call, and copies the shared
 * counters into a dump.
 */
#include "game/core/game_classes.h"

#include <nlohmann/json.hpp>

#include "game/core/counters.h"

void register_game_classes(engine::Registry& registry) {
  register_counter_classes(registry);
  register_sound_classes(registry);
  register_hud_classes(registry);
  register_player_classes(registry);
  register_player_health_classes(registry);
  register_level_classes(registry);
  register_enemy_spawner_classes(registry);
  register_item_spawner_classes(registry);
}

void dump_counters(nlohmann::json& counters) {
  // Reads the live counters and not the store, so a score that Score::on_frame has clamped appears
  // here as 0.
  const SharedCounters& c = shared_counters();
  counters["score"] = c.score;
  counters["ammo"] = c.ammo;
  counters["health"] = c.health;
}
