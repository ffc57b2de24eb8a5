#pragma once
// The advertising room: its class and its world system.

namespace engine {

class Registry;
class World;

// Registers AdvertScreen (a second call does nothing).
void register_ads_classes(Registry& registry);
// Installs the advertising service with assets/settings/ads.json. Throws DataError when the
// file or its advert template is broken. A second call does nothing.
void install_ads(World& world);

}  // namespace engine
