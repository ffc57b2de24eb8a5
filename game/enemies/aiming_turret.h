#pragma once
// Aiming turrets: two classes with one behaviour. Every spawnTime seconds (the first time
// spawnTime after initialisation) a turret finds the object named "player" and, when it is
// there, plays "spider" and sends one aimed shot from its position straight at it. The two
// differ in their shot (the template's aimed-shot class).

#include <array>
#include <string_view>

#include "engine/object/component.h"
#include "engine/object/field_types.h"
#include "engine/object/registry.h"

struct TurretRow {
  std::string_view class_name;
  std::string_view shot_class;  // of the aimed shot in buletsBig
};

inline constexpr auto kTurretRows = std::to_array<TurretRow>({
    {"PointAIM", "NexFire"},
    {"PointFiz", "SculFiz"},
});

class AimingTurret : public engine::Script {
 public:
  explicit AimingTurret(const TurretRow& row) : row_(row) {}

  // One aimed shot at the character, when it is there.
  void FireEnemyBullets();

  void on_init() override;
  static void register_rows(engine::Registry& registry);

  engine::TemplateRef buletsBig;
  float spawnTime = 0.4f;  // seconds between shots

 private:
  const TurretRow& row_;
};
