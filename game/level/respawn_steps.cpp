/*
 * Building blocks that a respawn sequence calls in turn: clear, return, schedule spawns, heal.
 * They keep no state of their own, and missing players, checkpoints, health or spawners are
 * skipped, so a level may lack some of them.
 */
#include "game/level/respawn_steps.h"

#include "engine/base/log.h"
#include "engine/object/object.h"
#include "engine/scene/world.h"
#include "game/core/counters.h"
#include "game/core/sound_service.h"
#include "game/level/respawn_lists.h"
#include "game/player/player_controller.h"
#include "game/player/player_health.h"

void clear_after_death(engine::World& world, std::span<const std::string_view> removals) {
  shared_counters().ammo = 0;
  remove_first_of_each(world, removals, kRespawnRemovalDelay);
  engine::log_line("Player Respawn");
}

// Without a checkpoint the player gets its controls back where it stands; the sound plays even
// without a player.
void return_to_checkpoint(PlayerController* player, const engine::Object* checkpoint) {
  if (player && checkpoint) player->object().set_position(checkpoint->position());
  if (player) player->set_enabled(true);
  SoundService::PlaySound("Respawn");
}

void heal_fully(PlayerHealth* health) {
  if (!health) return;
  health->FullHealth();
  health->isDead = false;
}

// With three copies of one name, a single call asks for the removal of one and leaves two.
void remove_first_of_each(engine::World& world, std::span<const std::string_view> names,
                          float delay) {
  for (std::string_view name : names)
    if (engine::Object* o = world.find_object(name)) world.remove(o, delay);
}

// Names must match whole, so "boss(Clone)" leaves "bossScull(Clone)" alone. Inactive copies and
// those already being removed are passed over.
void remove_all_of_each(engine::World& world, std::span<const std::string_view> names,
                        float delay) {
  for (std::string_view name : names)
    for (engine::Object* o : world.objects())
      if (o->active() && !o->removing() && o->name() == name) world.remove(o, delay);
}

void copy_effect_at(engine::World& world, const engine::TemplateRef& t, const engine::Object* at) {
  if (at) world.copy(t, at->position(), at->rotation());
}

void schedule_spawns(std::span<const engine::ComponentRef> spawners, float delay) {
  for (const engine::ComponentRef& ref : spawners)
    if (engine::Component* spawner = ref.get()) spawner->schedule("Spawn", delay);
}
