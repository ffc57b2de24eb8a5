#pragma once
// Steps that both level managers' respawn sequences take.

#include <span>
#include <string_view>

#include "engine/object/field_types.h"
#include "engine/object/handle.h"

namespace engine {
class Component;
class Object;
class World;
}  // namespace engine
class PlayerHealth;
class PlayerController;

// What a death clears at once: the apples carried, then the first object of each name in
// `removals` (kRespawnRemovalDelay seconds later); logs "Player Respawn".
void clear_after_death(engine::World& world, std::span<const std::string_view> removals);

// The player (when there is one) back at the checkpoint (when there is one) with its controls on
// again, and the respawn sound.
void return_to_checkpoint(PlayerController* player, const engine::Object* checkpoint);

// Full health, and alive again; nothing when health is missing.
void heal_fully(PlayerHealth* health);

// For each name in order: the first active object of that name, if any, is removed `delay`
// seconds later (one object per name per call).
void remove_first_of_each(engine::World& world, std::span<const std::string_view> names,
                          float delay);

// For each name: every active object of that name is removed `delay` seconds later.
void remove_all_of_each(engine::World& world, std::span<const std::string_view> names, float delay);

// A copy of t at the position and rotation of `at`; nothing when either is missing.
void copy_effect_at(engine::World& world, const engine::TemplateRef& t, const engine::Object* at);

// Schedules "Spawn" `delay` seconds ahead on each spawner present, in order.
void schedule_spawns(std::span<const engine::ComponentRef> spawners, float delay);
