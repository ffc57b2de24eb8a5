/*
 * Stops a walker and sets off rock bursts while the character is in the zone, then undoes both.
 * on_init finds the burst and the walker in the world, and the trigger handlers steer them by
 * firing and by cancelling or restarting their scheduled calls. rockhurt is separate: it hurts and
 * knocks back on touch.
 */
#include "game/enemies/rock_thrower.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/object/object.h"
#include "engine/physics/contact.h"
#include "engine/scene/world.h"
#include "game/core/player_contact.h"
#include "game/core/sound_service.h"
#include "game/enemies/ground_patrol.h"
#include "game/enemies/radial_burst.h"
#include "game/player/hurt_zones.h"
#include "game/player/player_health.h"

void RockThrower::on_init() {
  burst = world().find<RadialBurst>(row_.burst_class);
  walker = world().find<GroundWalker>(row_.walker_class);
  anim = object().get<engine::Animator>();
}

void RockThrower::on_trigger_enter(const engine::Contact& contact) {
  if (!touched_by_player_tag(contact)) return;
  // One call is enough: Fire schedules its own next burst, so fans keep coming until
  // on_trigger_exit cancels that. on_trigger_stay therefore does not fire, or the schedules would
  // pile up.
  if (RadialBurst* b = burst.get()) b->Fire();
  show_throw(true);
  stop_walking();
}

void RockThrower::on_trigger_stay(const engine::Contact& contact) {
  if (!touched_by_player_tag(contact)) return;
  show_throw(true);
  stop_walking();
}

// A restart: the walker's old repeating call goes first, so that leaving twice never doubles it.
void RockThrower::on_trigger_exit(const engine::Contact& contact) {
  // The tag guards the burst alone; the lines after it run for whatever leaves, and
  // on_trigger_stay halts the walker again while the character is inside.
  if (touched_by_player_tag(contact))
    if (RadialBurst* b = burst.get()) b->cancel_scheduled();
  show_throw(false);
  if (GroundWalker* w = walker.get()) {
    w->cancel_scheduled();
    w->schedule_repeating("Wallking", GroundWalker::kWallkingPeriod, GroundWalker::kWallkingPeriod);
  }
}

void RockThrower::show_throw(bool on) {
  if (engine::Animator* a = anim.get()) a->set_bool(row_.shoot_parameter, on);
}

void RockThrower::stop_walking() {
  // Cancels the pending Wallking calls, so no further timed step runs; the body's velocity is not
  // touched here.
  if (GroundWalker* w = walker.get()) w->cancel_scheduled();
}

void RockThrower::register_rows(engine::Registry& registry) {
  registry.add_family<RockThrower>(
      kRockThrowerRows, [](engine::ClassBuilder<RockThrower>& c, const RockThrowerRow& row) {
        c.state(std::string(row.burst_field), &RockThrower::burst)
            .state(std::string(row.walker_field), &RockThrower::walker)
            .state("anim", &RockThrower::anim);
      });
}

void rockhurt::on_trigger_enter(const engine::Contact& contact) {
  if (!touched_by_player_tag(contact)) return;
  PlayerHealth::HurtPlayer(damageToGive);
  SoundService::PlaySound("hIT");
  knock_back_player(contact.other_object, object());
}

void rockhurt::describe(engine::ClassBuilder<rockhurt>& c) {
  c.field("damageToGive", &rockhurt::damageToGive);
}
