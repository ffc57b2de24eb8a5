#include "game/hazards/register.h"

#include <memory>
#include <string>

#include "engine/object/registry.h"
#include "game/hazards/breakables.h"
#include "game/hazards/crushers.h"
#include "game/hazards/platforms.h"

void register_hazards_classes(engine::Registry& registry) {
  for (const CrusherRow& row : kCrusherRows)
    registry.add<Crusher>(std::string(row.class_name),
                          [&row] { return std::make_unique<Crusher>(row); });
  registry.add<Brick>("Brick");
  registry.add<PlatformMove>("PlatformMove");
  registry.add<platformCircle>("platformCircle");
  registry.add<saw>("saw");
  registry.add<Axescript>("Axescript");
  registry.add<breakobject>("breakobject");
}
