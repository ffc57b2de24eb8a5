/*
 * Makes the enemy scripts known to the registry. Single classes are added under one name with add;
 * families go through add_family, which pairs a table of rows with a function that describes the
 * class for each row. The spawners' family call stands here, while GroundWalker, ProjectilePool,
 * RadialBurst and RockThrower keep theirs in their own register functions.
 */
#include "game/enemies/register.h"

#include <string>

#include "engine/object/registry.h"
#include "game/enemies/aimed_shot.h"
#include "game/enemies/aiming_turret.h"
#include "game/enemies/arrows.h"
#include "game/enemies/enemy_health.h"
#include "game/enemies/enemy_spawner.h"
#include "game/enemies/flyers.h"
#include "game/enemies/ground_patrol.h"
#include "game/enemies/hopper.h"
#include "game/enemies/icicle.h"
#include "game/enemies/platform_kill.h"
#include "game/enemies/projectile_pool.h"
#include "game/enemies/radial_burst.h"
#include "game/enemies/rock_thrower.h"
#include "game/enemies/shooter_switch.h"
#include "game/enemies/sine_patrol.h"
#include "game/enemies/splash_shot.h"
#include "game/enemies/waypoint_crawler.h"

// The spawners are one family: each member under its own name, with its own template field.
void register_enemies_classes(engine::Registry& registry) {
  registry.add_family<EnemySpawner>(
      kEnemySpawnerKinds, [](engine::ClassBuilder<EnemySpawner>& c, const EnemySpawnerKind& kind) {
        // The one C++ member enemy takes its data name from the row: EnemyRat has it as "enemy",
        // EnemyEagl as "eagle".
        c.field(std::string(kind.template_field), &EnemySpawner::enemy)
            .field("spawnPoins", &EnemySpawner::spawnPoins)
            .method("Spawn", &EnemySpawner::Spawn);
      });
  registry.add<EnemyHealth>("EnemyHealth");
  registry.add<PlatformKill>("PlatformKill");
  // Adds EnemyPatrol, rockwalk and rockwalk2 in one call; a new walker is a new row in
  // kWalkerKinds, not a line here.
  GroundWalker::register_kinds(registry);
  registry.add<frogmove>("frogmove");
  registry.add<EnemyScool>("EnemyScool");
  ProjectilePool::register_rows(registry);
  RadialBurst::register_rows(registry);
  SplashShot::register_rows(registry);
  AimedShot::register_rows(registry);
  AimingTurret::register_rows(registry);
  registry.add<rockTriger>("rockTriger");
  SinePatrol::register_rows(registry);
  registry.add<EnemyFLy>("EnemyFLy");
  registry.add<EagleFly>("EagleFly");
  ArrowShooter::register_rows(registry);
  registry.add<ArrowRange>("ArrowRange");
  registry.add<EnemyArowDestroj>("EnemyArowDestroj");
  registry.add<enemyArrowRight>("enemyArrowRight");
  registry.add<iceice>("iceice");
  // Its rows name the burst and walker classes to look for, so a class renamed above must be
  // renamed there too.
  RockThrower::register_rows(registry);
  registry.add<rockhurt>("rockhurt");
}
