#pragma once
// The game's script classes, registered folder by folder, and the game's part of a headless dump.

#include <nlohmann/json_fwd.hpp>

namespace engine {
class Registry;
}

// Registers every script class of the game: each folder's register_<folder>_classes, in the
// order of game_classes.cpp.
void register_game_classes(engine::Registry& registry);
// Writes the shared counters ("score", "ammo", "health") into a dump's "counters".
void dump_counters(nlohmann::json& counters);

// One per folder, each defined in that folder's register.cpp.
void register_core_classes(engine::Registry& registry);     // counters, store, sound service
void register_hud_classes(engine::Registry& registry);      // lives, labels, hearts
void register_player_classes(engine::Registry& registry);   // controller, health, damage
void register_level_classes(engine::Registry& registry);    // level manager, respawn, doors, map
void register_enemies_classes(engine::Registry& registry);  // spawners, health, walkers, shots
void register_bosses_classes(engine::Registry& registry);   // boss health, movement, arenas
void register_pickups_classes(engine::Registry& registry);  // item spawners, collectibles
void register_ui_classes(engine::Registry& registry);       // title, pause, settings, shop, ads
void register_hazards_classes(engine::Registry& registry);  // crushers, platforms, saws, axes
void register_sandbox_classes(engine::Registry& registry);  // developer-only helpers
