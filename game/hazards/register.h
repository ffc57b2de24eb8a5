#pragma once
// Registers the script classes of game/hazards/ (crushers, platforms, saws, axes);
// register_game_classes calls it.

namespace engine {
class Registry;
}

void register_hazards_classes(engine::Registry& registry);
