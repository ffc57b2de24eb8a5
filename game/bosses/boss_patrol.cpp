#include "game/bosses/boss_patrol.h"

#include <cmath>

#include "engine/object/object.h"
#include "engine/physics/body.h"
#include "engine/scene/world.h"

void Boss_potrol::on_init() {
  rb = object().get<engine::Body>();
  ySize = object().local_scale().y;
}

void Boss_potrol::face(bool right) {
  const engine::Vec3 s = object().local_scale();
  const engine::Vec3 scale{right ? -ySize : ySize, s.y, s.z};
  if (s != scale) object().set_local_scale(scale);
}

void Boss_potrol::describe(engine::ClassBuilder<Boss_potrol>& c) {
  describe_patrol(c);
  c.field("ySize", &Boss_potrol::ySize)
      .field("forceY", &Boss_potrol::forceY)
      .template field<engine::Ref<engine::Body>>("rb", &GroundPatrol::rb);
}

void ScullBossPatrol::on_init() {
  pos = object().position();
  localScale = object().local_scale();
}

void ScullBossPatrol::on_frame() {
  if (pos.x < kLeftTurn)
    facingRight = true;
  else if (pos.x > kRightTurn)
    facingRight = false;
  localScale.x = facingRight ? std::fabs(localScale.x) : -std::fabs(localScale.x);
  object().set_local_scale(localScale);
  const float along = (facingRight ? 1.0f : -1.0f) * moveSpeed * world().clock().delta();
  pos = pos + object().right() * along;
  const float bob = std::sin(static_cast<float>(world().clock().time()) * frequency) * magnitude;
  object().set_position(pos + object().up() * bob);
}

void ScullBossPatrol::describe(engine::ClassBuilder<ScullBossPatrol>& c) {
  c.field("moveSpeed", &ScullBossPatrol::moveSpeed)
      .field("frequency", &ScullBossPatrol::frequency)
      .field("magnitude", &ScullBossPatrol::magnitude)
      .field("facingRight", &ScullBossPatrol::facingRight)
      .field("pos", &ScullBossPatrol::pos)
      .field("localScale", &ScullBossPatrol::localScale);
}
