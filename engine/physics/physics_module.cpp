#include "engine/physics/physics_module.h"

namespace engine {

void register_physics_classes(Registry&) {}
void install_physics(World&) {}

}  // namespace engine
