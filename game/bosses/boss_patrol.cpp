/*
 * Walks a boss with the shared patrol step and replaces only the way it turns.
 */
#include "game/bosses/boss_patrol.h"

#include "engine/object/object.h"
#include "engine/physics/body.h"
#include "engine/scene/world.h"

void Boss_potrol::on_init() {
  rb = object().get<engine::Body>();
  ySize = object().local_scale().y;
}

void Boss_potrol::face(bool right) {
  const engine::Vec3 s = object().local_scale();
  // Facing right is the negative width: a ySize of 2 gives x = -2 to the right and 2 to the left.
  const engine::Vec3 scale{right ? -ySize : ySize, s.y, s.z};
  if (s != scale) object().set_local_scale(scale);
}

void Boss_potrol::describe(engine::ClassBuilder<Boss_potrol>& c) {
  describe_patrol(c);
  c.state("ySize", &Boss_potrol::ySize)
      .field("forceY", &Boss_potrol::forceY)
      .template state<engine::Ref<engine::Body>>("rb", &GroundPatrol::rb);
}
