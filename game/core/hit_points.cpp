/*
 * Picks the component that takes an object's hits, by type and tag together.
 */
#include "game/core/hit_points.h"

#include "engine/object/object.h"

HitPoints* hit_points_of(engine::Object* object) {
  if (!object) return nullptr;
  for (const auto& c : object->components())
    if (auto* h = dynamic_cast<HitPoints*>(c.get()); h && h->hit_tag() == object->tag()) return h;
  return nullptr;
}
