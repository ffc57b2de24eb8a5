#pragma once
// The game's script classes, registered by subsystem, and the game's part of a headless dump.

#include <nlohmann/json_fwd.hpp>

namespace engine {
class Registry;
}

// Registers every script class of the game.
void register_game_classes(engine::Registry& registry);
// Writes the shared counters ("score", "ammo", "health") into a dump's "counters".
void dump_counters(nlohmann::json& counters);

// One function per group of scripts, each defined beside its scripts.
void register_counter_classes(engine::Registry& registry);      // core: score, save
void register_sound_classes(engine::Registry& registry);        // core: sound service
void register_hud_classes(engine::Registry& registry);          // core: lives, labels, hearts
void register_player_classes(engine::Registry& registry);       // player: controller
void register_player_health_classes(engine::Registry& registry);  // player: health, damage
void register_level_classes(engine::Registry& registry);        // level: manager, respawn
void register_enemy_spawner_classes(engine::Registry& registry);  // enemies: spawners
void register_item_spawner_classes(engine::Registry& registry);   // pickups: item spawners
