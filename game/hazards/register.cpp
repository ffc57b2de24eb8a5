/*
 * Enters the hazard classes in the registry, each under a string name of its own, except Crusher,
 * which goes in as a family built from the rows of kCrusherRows.
 */
#include "game/hazards/register.h"

#include "engine/object/registry.h"
#include "game/hazards/breakables.h"
#include "game/hazards/crushers.h"
#include "game/hazards/pit_shade.h"
#include "game/hazards/platforms.h"

void register_hazards_classes(engine::Registry& registry) {
  registry.add_family<Crusher>(kCrusherRows);
  registry.add<Brick>("Brick");
  registry.add<PlatformMove>("PlatformMove");
  registry.add<platformCircle>("platformCircle");
  registry.add<saw>("saw");
  registry.add<Axescript>("Axescript");
  registry.add<breakobject>("breakobject");
  registry.add<PitShade>("PitShade");
}
