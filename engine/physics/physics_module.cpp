#include "engine/physics/physics_module.h"

#include <memory>

#include "engine/object/layer_names.h"
#include "engine/object/registry.h"
#include "engine/physics/body.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/shapes.h"
#include "engine/physics/tile_map.h"
#include "engine/scene/world.h"

namespace engine {

void register_physics_classes(Registry& registry) {
  registry.add<Body>("Body");
  registry.add<BoxCollider>("BoxCollider");
  registry.add<CircleCollider>("CircleCollider");
  registry.add<PolygonCollider>("PolygonCollider");
  registry.add<EdgeCollider>("EdgeCollider");
  registry.add<TileMap>("TileMap");
  registry.add<HingeJoint>("HingeJoint");
}

void install_physics(World& world) {
  if (world.system<PhysicsWorld>()) return;
  PhysicsSettings settings = load_physics_settings(world.data_dir() / "settings" / "physics.json");
  // Names are needed before any scene is read; the matrix is process-wide and only the
  // settings' own switches are applied here, never a reset.
  apply_layer_settings(settings, layer_names(), physics_layers());
  world.add_system(std::make_unique<PhysicsWorld>(settings));
}

}  // namespace engine
