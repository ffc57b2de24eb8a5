#pragma once
// Registers the script classes of game/core/ (counters, store, sound service);
// register_game_classes calls it.

namespace engine {
class Registry;
}

void register_core_classes(engine::Registry& registry);
