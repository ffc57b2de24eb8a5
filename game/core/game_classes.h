#pragma once
namespace engine {
class Registry;
}
// Registers every script class of the game.
void register_game_classes(engine::Registry& registry);
