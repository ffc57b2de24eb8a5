/*
 * Lends out projectiles for bursts. Each pool enters itself in a process-wide slot for its kind on
 * creation, and a burst reaches it through instance and calls GetBullet per shot. The active flag
 * is the only record of what is lent: the caller switches a projectile on, and it is free again
 * once inactive.
 */
#include "game/enemies/projectile_pool.h"

#include "engine/base/process.h"
#include "engine/object/object.h"
#include "engine/scene/scene_desc.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"

namespace {

// The class-wide instance of each pool class, process-wide so that tests reset it.
struct PoolInstances {
  std::array<engine::Ref<ProjectilePool>, kPoolRows.size()> by_kind;
};

engine::Ref<ProjectilePool>& slot(PoolKind kind) {
  // The enum value is the index, so a new PoolKind needs its own row in kPoolRows to stay in
  // bounds.
  return engine::process().get<PoolInstances>().by_kind[static_cast<size_t>(kind)];
}

}  // namespace

ProjectilePool* ProjectilePool::instance(PoolKind kind) {
  return slot(kind).get();
}

void ProjectilePool::on_create() {
  slot(row_.kind) = this;
}

void ProjectilePool::on_init() {
  bullets.clear();
}

engine::Object* ProjectilePool::GetBullet() {
  // The first inactive one wins, so a caller must activate it before asking again or it gets the
  // same one twice.
  for (const engine::ObjectRef& ref : bullets)
    if (engine::Object* o = ref.get(); o && !o->active()) return o;
  if (!notEnoughtBulletsInPool || !pooledBullet) return nullptr;
  const engine::ObjectDesc& root = pooledBullet.tpl->root();
  engine::Object* made = world().copy(pooledBullet, root.position, root.rotation);
  if (!made) return nullptr;
  made->set_active(false);
  bullets.emplace_back(made);
  return made;
}

void ProjectilePool::register_rows(engine::Registry& registry) {
  registry.add_family<ProjectilePool>(
      kPoolRows, [](engine::ClassBuilder<ProjectilePool>& c, const PoolRow& row) {
        c.class_wide("bulletPoolInstanse",
                     [kind = row.kind]() -> engine::Ref<ProjectilePool>& { return slot(kind); })
            .field("pooledBullet", &ProjectilePool::pooledBullet)
            .field("notEnoughtBulletsInPool", &ProjectilePool::notEnoughtBulletsInPool)
            .state("bullets", &ProjectilePool::bullets);
      });
}
