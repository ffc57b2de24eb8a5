#include "engine/object/registry.h"
#include "game/bosses/boss_health.h"
#include "game/game_classes.h"

void register_bosses_classes(engine::Registry& registry) {
  BossHealth::register_kinds(registry);
}
