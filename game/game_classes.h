#pragma once
// The game's script classes, registered folder by folder, and the game's part of a headless dump.

#include <nlohmann/json_fwd.hpp>

namespace engine {
class Registry;
}

// Registers every script class of the game: each folder's register_<folder>_classes
// (game/<folder>/register.h), in the order of game_classes.cpp.
void register_game_classes(engine::Registry& registry);
// Writes the shared counters ("score", "ammo", "health") into a dump's "counters".
void dump_counters(nlohmann::json& counters);
