/*
 * Ties the lives counter, ammo label and heart row to the class names the registry knows.
 */
#include "game/hud/register.h"

#include "engine/object/registry.h"
#include "game/hud/ammo_text.h"
#include "game/hud/heart_row.h"
#include "game/hud/life_manager.h"

void register_hud_classes(engine::Registry& registry) {
  registry.add<LifeManager>("LifeManager");
  registry.add<AmmoText>("AmmoText");
  registry.add<HealtSystems>("HealtSystems");
}
