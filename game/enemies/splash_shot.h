#pragma once
// Splash projectiles: the pooled projectiles of the bursts, three classes with one behaviour.
// Each time one is activated it schedules its own Destroy (deactivation, back to its pool) after
// its lifetime; deactivated by any means, it cancels its calls. It flies along moveDirection in
// its own axes, so the rotation it took from the shooter turns its course. Hitting the
// character hurts, shows its effect, sounds and knocks back; it flies on.

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/base/math.h"
#include "engine/object/component.h"
#include "engine/object/field_types.h"
#include "engine/object/handle.h"
#include "engine/object/registry.h"

// One member: class name, seconds from activation to Destroy, and the speed (units per second)
// set at its first initialisation.
struct SplashRow {
  std::string_view class_name;
  float lifetime;
  float speed;
};

inline constexpr auto kSplashRows = std::to_array<SplashRow>({
    {"BuletsBoss", 4, 4},
    {"splashshoot", 4, 4},
    {"rocksplash", 3, 5},
});

class SplashShot : public engine::Script {
 public:
  explicit SplashShot(const SplashRow& row) : row_(row) {}

  // Deactivates the projectile, which hands it back to its pool.
  void Destroy();
  void SetMoveDirection(engine::Vec2 dir) { moveDirection = dir; }

  void on_activate() override;
  void on_deactivate() override;
  void on_init() override;
  void on_frame() override;
  void on_trigger_enter(const engine::Contact& contact) override;
  static void register_rows(engine::Registry& registry);

  int32_t damageToGive = 0;
  engine::TemplateRef impactEfect;
  engine::ObjectRef player;
  engine::Vec2 moveDirection;  // unit, in the projectile's own axes
  float moveSpeed = 0;         // units per second

 private:
  const SplashRow& row_;
};
