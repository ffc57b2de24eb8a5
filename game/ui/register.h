#pragma once
// Registers the script classes of game/ui/ (title, pause, settings, shop, ads);
// register_game_classes calls it.

namespace engine {
class Registry;
}

void register_ui_classes(engine::Registry& registry);
