/*
 * Registers the lives, apples and hearts scripts of the HUD, each under its own C++ class name.
 */
#include "engine/object/registry.h"
#include "game/core/ammo_text.h"
#include "game/core/game_classes.h"
#include "game/core/heart_row.h"
#include "game/core/life_manager.h"

void register_hud_classes(engine::Registry& registry) {
  registry.add<LifeManager>("LifeManager");
  registry.add<AmmoText>("AmmoText");
  registry.add<HealtSystems>("HealtSystems");
}
