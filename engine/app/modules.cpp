#include "engine/app/modules.h"

#include "engine/ads/ads_module.h"

#include "engine/physics/physics_module.h"
#include "engine/render/presentation_module.h"

namespace engine {

void register_engine_classes(Registry& registry) {
  static bool done = false;
  if (done) return;
  done = true;
  register_physics_classes(registry);
  register_presentation_classes(registry);
  register_ads_classes(registry);
}

void install_systems(World& world, const WorldSetup& setup) {
  install_physics(world);
  install_presentation(world, setup);
  install_ads(world);
}

}  // namespace engine
