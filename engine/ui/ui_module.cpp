#include "engine/ui/ui_module.h"

#include <memory>

#include "engine/object/registry.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_button.h"
#include "engine/ui/interface_layer.h"
#include "engine/ui/label.h"
#include "engine/ui/on_screen_controls.h"
#include "engine/ui/panel.h"
#include "engine/ui/save_notice.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_focus.h"

namespace engine {

void register_ui_classes(Registry& registry) {
  if (registry.find("Image")) return;
  registry.add<Image>("Image");
  registry.add<Label>("Label");
  registry.add<Slider>("Slider");
  registry.add<Button>("Button");
  registry.add<Panel>("Panel");
  registry.add<InputButton>("InputButton");
}

void install_ui(World& world, const TouchSettings& touch) {
  if (world.system<InterfaceLayer>()) return;
  world.add_system(std::make_unique<UiFocus>());
  // Layers draw in this order: the controls belong to the game view, so the interface in front
  // of it (a fade to black, a title card) covers them too.
  world.add_system(std::make_unique<OnScreenControls>(touch));
  world.add_system(std::make_unique<InterfaceLayer>());
  world.add_system(std::make_unique<SaveNotice>());
}

}  // namespace engine
