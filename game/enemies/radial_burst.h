#pragma once
// Radial bursts: four classes with one behaviour that throw a fan of pooled projectiles and
// schedule the next fan after a pause drawn from min to max seconds. Angles run clockwise from
// straight up (direction (sin a, cos a)): the default fan of 10 gaps from 90 to 270 degrees
// sends 11 projectiles from straight right through straight down to straight left. Each
// projectile leaves from the shooter's position with the shooter's rotation, which also turns
// its direction.

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/base/math.h"
#include "engine/object/component.h"
#include "engine/object/registry.h"
#include "game/enemies/projectile_pool.h"

// One member: its class name, the pool it draws from, the sound of a burst, and whether it
// starts bursting on its own (kFirstBurst seconds after initialisation) or waits for a caller.
struct BurstRow {
  std::string_view class_name;
  PoolKind pool;
  std::string_view sound;
  bool self_started;
};

inline constexpr auto kBurstRows = std::to_array<BurstRow>({
    {"fireboolets", PoolKind::boolet, "spider", true},
    {"FireSplash", PoolKind::shoot, "spider", true},
    {"firerock", PoolKind::rockpoint, "rock-fire", false},
    {"firerock2", PoolKind::rockpoint2, "rock-fire", false},
});

class RadialBurst : public engine::Script {
 public:
  static constexpr float kFirstBurst = 1.5f;  // seconds of game time

  explicit RadialBurst(const BurstRow& row) : row_(row) {}

  // One fan now, and the next one scheduled.
  void Fire();
  // The direction of a fan angle (degrees clockwise from straight up) from a shooter at depth
  // shooter_z: unit length at z = 0.
  static engine::Vec2 direction_of(float degrees, float shooter_z);

  void on_init() override;
  static void register_rows(engine::Registry& registry);

  int32_t bulletsAmount = 10;  // gaps: a fan has one projectile more
  float startAngels = 90;      // degrees
  float endAngle = 270;        // degrees
  engine::Vec2 bulletMoveDirection;
  float min = 0;  // seconds
  float max = 0;  // seconds

 private:
  const BurstRow& row_;
};
