/*
 * Enters the boss scripts in the registry, each under the name given as a string here.
 */
#include "game/bosses/register.h"

#include "engine/object/registry.h"
#include "game/bosses/boss_arena.h"
#include "game/bosses/boss_health.h"
#include "game/bosses/boss_patrol.h"
#include "game/bosses/boss_shots.h"
#include "game/bosses/final_boss.h"

void register_bosses_classes(engine::Registry& registry) {
  BossHealth::register_kinds(registry);
  registry.add<Boss_potrol>("Boss_potrol");
  registry.add<BossEnd>("BossEnd");
  // One class stands behind three names, LastIdle, Lastatack and AttackPlayer, so its table of
  // rows drives the registration.
  BossStateScript::register_rows(registry);
  registry.add<bosssPAWN>("bosssPAWN");
  registry.add<SpawnAppleBoss>("SpawnAppleBoss");
  ArenaWall::register_rows(registry);
  registry.add<BuletsLatBoss>("BuletsLatBoss");
  registry.add<SpiderBulets>("SpiderBulets");
  registry.add<BoossBulets>("BoossBulets");
}
