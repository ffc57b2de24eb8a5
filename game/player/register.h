#pragma once
// Registers the script classes of game/player/ (controller, health, damage); register_game_classes
// calls it.

namespace engine {
class Registry;
}

void register_player_classes(engine::Registry& registry);
