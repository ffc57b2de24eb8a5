#pragma once
// The one placement rule that spawners share: a copy of a template at a spawn point drawn
// uniformly from a list, with that point's world position and rotation.

#include <vector>

#include "engine/object/field_types.h"
#include "engine/object/handle.h"

namespace engine {
class Object;
class World;
}  // namespace engine

// Draws an index in [0, number of points) and returns that point; nullptr when the list is
// empty (nothing drawn) or the drawn point was removed. Valid for the frame.
const engine::Object* random_point(engine::World& world,
                                   const std::vector<engine::ObjectRef>& points);

// Draws an index in [0, number of points) and copies t there. Returns the copy, or nullptr when
// the list is empty (nothing drawn), the drawn point was removed or the template is not set.
engine::Object* copy_at_random_point(engine::World& world, const engine::TemplateRef& t,
                                     const std::vector<engine::ObjectRef>& points);
