/*
 * Registers the advert screen class and installs the advert service, each after looking for an
 * existing one; the service's constructor looks up the advert template, so that template must be
 * loadable by then.
 */
#include "engine/ads/ads_module.h"

#include <memory>

#include "engine/ads/ad_service.h"
#include "engine/ads/advert_screen.h"
#include "engine/object/registry.h"
#include "engine/scene/world.h"

namespace engine {

void register_ads_classes(Registry& registry) {
  if (!registry.find("AdvertScreen")) registry.add<AdvertScreen>("AdvertScreen");
}

void install_ads(World& world) {
  if (world.system<AdService>()) return;
  AdSettings settings = load_ad_settings(world.data_dir() / "settings" / "ads.json");
  world.add_system(std::make_unique<AdService>(world, std::move(settings)));
}

}  // namespace engine
