/*
 * Binds the scene data's names for the menu, shop, advert and sign scripts to their classes; a
 * scene can use one of these scripts only under the name given here.
 */
#include "game/ui/register.h"

#include "engine/object/registry.h"
#include "game/ui/adverts.h"
#include "game/ui/device_prompt.h"
#include "game/ui/pause_menu.h"
#include "game/ui/setting_menu.h"
#include "game/ui/shop.h"
#include "game/ui/signs.h"
#include "game/ui/title_menu.h"

void register_ui_classes(engine::Registry& registry) {
  registry.add<PauseMenu>("PauseMenu");
  // Not a second name for PauseMenu but a class of its own, with its own Quit.
  registry.add<paused>("paused");
  registry.add<SettingMenu>("SettingMenu");
  // The data's name begins with a small letter although the class is Shop, so search scenes for
  // "shop".
  registry.add<Shop>("shop");
  registry.add<openshop>("openshop");
  registry.add<adsmirulo>("adsmirulo");
  registry.add<adsExit>("adsExit");
  registry.add<StartMenu>("StartMenu");
  registry.add<GaMEsTART>("GaMEsTART");
  registry.add<Menu>("Menu");
  registry.add<ContinueButton>("ContinueButton");
  registry.add<Sign>("Sign");
  registry.add<SecterArea>("SecterArea");
  registry.add<DevicePrompt>("DevicePrompt");
}
