#pragma once
// Projectile pools: four classes with one behaviour, one per kind of burst projectile. The last
// pool of a class to be created is the one its bursts draw from. A pool hands out a projectile
// that is not active, and grows by one copy only when every projectile it holds is in flight;
// projectiles go back by deactivating themselves. It never shrinks.

#include <array>
#include <string_view>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/field_types.h"
#include "engine/object/handle.h"
#include "engine/object/registry.h"

namespace engine {
class Object;
}

enum class PoolKind { shoot, boolet, rockpoint, rockpoint2 };

struct PoolRow {
  std::string_view class_name;
  PoolKind kind;
};

inline constexpr auto kPoolRows = std::to_array<PoolRow>({
    {"shoot", PoolKind::shoot},
    {"boolet", PoolKind::boolet},
    {"rockpoint", PoolKind::rockpoint},
    {"rockpoint2", PoolKind::rockpoint2},
});

class ProjectilePool : public engine::Script {
 public:
  explicit ProjectilePool(const PoolRow& row) : row_(row) {}

  // The pool its bursts use now (the last created of that class), or nullptr.
  static ProjectilePool* instance(PoolKind kind);

  // A projectile that is not active, made inactive when the pool had to grow; nullptr only when
  // the pool has to grow and pooledBullet is not set. Valid until the projectile is removed.
  engine::Object* GetBullet();

  void on_create() override;
  void on_init() override;
  static void register_rows(engine::Registry& registry);

  engine::TemplateRef pooledBullet;
  bool notEnoughtBulletsInPool = true;  // the pool may grow (nothing turns it off)
  std::vector<engine::ObjectRef> bullets;

 private:
  const PoolRow& row_;
};
