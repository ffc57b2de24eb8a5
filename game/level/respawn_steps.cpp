#include "game/level/respawn_steps.h"

#include "engine/object/object.h"
#include "engine/scene/world.h"

void remove_first_of_each(engine::World& world, std::span<const std::string_view> names,
                          float delay) {
  for (std::string_view name : names)
    if (engine::Object* o = world.find_object(name)) world.remove(o, delay);
}

void copy_effect_at(engine::World& world, const engine::TemplateRef& t, const engine::Object* at) {
  if (at) world.copy(t, at->position(), at->rotation());
}

void schedule_spawns(std::span<const engine::ComponentRef> spawners, float delay) {
  for (const engine::ComponentRef& ref : spawners)
    if (engine::Component* spawner = ref.get()) spawner->schedule("Spawn", delay);
}
