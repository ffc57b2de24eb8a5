#include "game/core/game_classes.h"

void register_game_classes(engine::Registry&) {}
