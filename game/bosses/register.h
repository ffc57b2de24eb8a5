#pragma once
// Registers the script classes of game/bosses/ (boss health, movement, arenas);
// register_game_classes calls it.

namespace engine {
class Registry;
}

void register_bosses_classes(engine::Registry& registry);
