#include "game/core/game_classes.h"

// Placeholder: the classes of this group are registered here once they exist.
void register_level_classes(engine::Registry&) {}
