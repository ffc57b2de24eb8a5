#include "game/enemies/radial_burst.h"

#include <cmath>

#include "engine/object/object.h"
#include "engine/scene/world.h"
#include "game/core/sound_service.h"
#include "game/enemies/splash_shot.h"

// The offset runs from the shooter to the point one unit away at that angle on the z = 0 plane,
// and is normalised with its depth: a shooter off that plane sends its fan a little slower.
engine::Vec2 RadialBurst::direction_of(float degrees, float shooter_z) {
  const float a = degrees * 3.1415927f / 180;
  const float x = std::sin(a), y = std::cos(a), z = -shooter_z;
  const float n = std::sqrt(x * x + y * y + z * z);
  return {x / n, y / n};
}

void RadialBurst::on_init() {
  if (row_.self_started) schedule("Fire", kFirstBurst);
}

// A burst switched off (its object inactive) keeps its schedule but sends nothing.
void RadialBurst::Fire() {
  schedule("Fire", world().random().range(min, max));
  if (!object().active()) return;
  SoundService::PlaySound(row_.sound);
  if (bulletsAmount < 0) return;
  ProjectilePool* pool = ProjectilePool::instance(row_.pool);
  if (!pool) return;
  const float step = (endAngle - startAngels) / static_cast<float>(bulletsAmount);
  float angle = startAngels;
  const engine::Vec3 at = object().position();
  const engine::Quat turn = object().rotation();
  for (int32_t i = 0; i <= bulletsAmount; ++i) {
    const engine::Vec2 dir = direction_of(angle, at.z);
    if (engine::Object* shot = pool->GetBullet()) {
      shot->set_position(at);
      shot->set_rotation(turn);
      shot->set_active(true);
      if (SplashShot* s = shot->get<SplashShot>()) s->moveDirection = dir;
    }
    angle += step;
  }
}

void RadialBurst::register_rows(engine::Registry& registry) {
  registry.add_family<RadialBurst>(
      kBurstRows, [](engine::ClassBuilder<RadialBurst>& c, const BurstRow&) {
        c.field("bulletsAmount", &RadialBurst::bulletsAmount)
            .field("startAngels", &RadialBurst::startAngels)
            .field("endAngle", &RadialBurst::endAngle)
            .field("bulletMoveDirection", &RadialBurst::bulletMoveDirection)
            .field("min", &RadialBurst::min)
            .field("max", &RadialBurst::max)
            .method("Fire", &RadialBurst::Fire);
      });
}
