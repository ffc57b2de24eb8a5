#pragma once
// Physics on Box2D: the classes (bodies, colliders, hinges, tile maps) and the world system.

namespace engine {

class Registry;
class World;

void register_physics_classes(Registry& registry);
void install_physics(World& world);

}  // namespace engine
