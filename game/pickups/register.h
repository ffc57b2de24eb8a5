#pragma once
// Registers the script classes of game/pickups/ (item spawners, collectibles);
// register_game_classes calls it.

namespace engine {
class Registry;
}

void register_pickups_classes(engine::Registry& registry);
