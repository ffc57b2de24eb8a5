#pragma once
// Registers the script classes of game/level/ (level manager, respawn, doors, map);
// register_game_classes calls it.

namespace engine {
class Registry;
}

void register_level_classes(engine::Registry& registry);
