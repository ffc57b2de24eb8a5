#pragma once
// Registers the script classes of game/hud/ (lives, labels, hearts); register_game_classes calls
// it.

namespace engine {
class Registry;
}

void register_hud_classes(engine::Registry& registry);
