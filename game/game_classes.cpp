/*
 * Gathers the registration of all folders into one call and copies the shared counters into a JSON
 * dump.
 */
#include "game/game_classes.h"

#include <nlohmann/json.hpp>

#include "game/core/counters.h"

void register_game_classes(engine::Registry& registry) {
  register_core_classes(registry);
  register_hud_classes(registry);
  register_player_classes(registry);
  register_level_classes(registry);
  register_enemies_classes(registry);
  register_bosses_classes(registry);
  register_pickups_classes(registry);
  register_ui_classes(registry);
  register_hazards_classes(registry);
  register_sandbox_classes(registry);
}

// The value passed in must be a JSON object or null; indexing another type by name throws. Other
// keys stay.
void dump_counters(nlohmann::json& counters) {
  const SharedCounters& c = shared_counters();
  counters["score"] = c.score;
  counters["ammo"] = c.ammo;
  counters["health"] = c.health;
}
