/*
 * Fills the caller's registry by passing it through one register function per folder, and
 * separately copies three shared counters into a JSON value. A new folder's register function
 * needs its own call here.
 */
#include "game/game_classes.h"

#include <nlohmann/json.hpp>

#include "game/bosses/register.h"
#include "game/core/counters.h"
#include "game/core/register.h"
#include "game/enemies/register.h"
#include "game/hazards/register.h"
#include "game/hud/register.h"
#include "game/level/register.h"
#include "game/pickups/register.h"
#include "game/player/register.h"
#include "game/sandbox/register.h"
#include "game/ui/register.h"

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

void dump_counters(nlohmann::json& counters) {
  const SharedCounters& c = shared_counters();
  // Indexing by key adds the entry or overwrites an old one. A null JSON value becomes an object,
  // but an array or a number makes the library throw.
  counters["score"] = c.score;
  counters["ammo"] = c.ammo;
  counters["health"] = c.health;
}
