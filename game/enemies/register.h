#pragma once
// Registers the script classes of game/enemies/ (spawners, health, walkers, shots);
// register_game_classes calls it.

namespace engine {
class Registry;
}

void register_enemies_classes(engine::Registry& registry);
