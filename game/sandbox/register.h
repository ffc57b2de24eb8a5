#pragma once
// Registers the script classes of game/sandbox/ (developer-only helpers); register_game_classes
// calls it.

namespace engine {
class Registry;
}

void register_sandbox_classes(engine::Registry& registry);
