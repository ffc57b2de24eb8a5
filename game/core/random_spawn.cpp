/*
 * Draws a spawn point from a list and copies a template there.
 */
#include "game/core/random_spawn.h"

#include "engine/object/object.h"
#include "engine/scene/world.h"

const engine::Object* random_point(engine::World& world,
                                   const std::vector<engine::ObjectRef>& points) {
  const int32_t n = static_cast<int32_t>(points.size());
  if (n == 0) return nullptr;
  // With three points the draw gives 0, 1 or 2. A removed point comes back as null, which
  // copy_at_random_point passes on without making a copy.
  return points[static_cast<size_t>(world.random().range(0, n))].get();
}

engine::Object* copy_at_random_point(engine::World& world, const engine::TemplateRef& t,
                                     const std::vector<engine::ObjectRef>& points) {
  const engine::Object* point = random_point(world, points);
  if (!point) return nullptr;
  return world.copy(t, point->position(), point->rotation());
}
