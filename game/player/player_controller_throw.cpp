// PlayerController's throw: one apple from the fire point, pushed once along its up direction.

#include "engine/physics/body.h"
#include "engine/scene/world.h"
#include "game/core/counters.h"
#include "game/core/sound_service.h"
#include "game/player/player_controller.h"

void PlayerController::Fire() {
  nextFire = static_cast<float>(world().clock().time()) + fireRate;
  shared_counters().ammo = counter_plus(shared_counters().ammo, -1);
  SoundService::PlaySound("shot");
  if (!firePoint || !bullets) return;
  engine::Object* apple = world().copy(bullets, firePoint->position(), firePoint->rotation());
  if (!apple) return;
  // A plain force for one step, not an impulse: the apple's mass decides how high it goes.
  if (auto* body = apple->get<engine::Body>()) body->add_force(firePoint->up().xy() * bulletSpeed);
}
