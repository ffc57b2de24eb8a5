/*
 * Fits a child's sprite to its parent's box once, at initialisation; if the parent, box or sprite
 * is missing, it changes nothing.
 */
#include "game/hazards/pit_shade.h"

#include "engine/object/object.h"
#include "engine/physics/shapes.h"
#include "engine/render/sprite_renderer.h"

void PitShade::on_init() {
  engine::Object* zone = object().parent();
  auto* box = zone ? zone->get<engine::BoxCollider>() : nullptr;
  auto* sprite = object().get<engine::SpriteRenderer>();
  if (!box || !sprite) return;
  const engine::Vec2 size = box->size(), offset = box->offset();
  // With offset y 1 and height 8 the bottom is -3; a depth of 5 then centres the shade at -0.5.
  const float bottom = offset.y - size.y / 2;
  sprite->set_size({size.x, depth});
  object().set_local_position({offset.x, bottom + depth / 2, object().local_position().z});
}

void PitShade::describe(engine::ClassBuilder<PitShade>& c) {
  c.field("depth", &PitShade::depth);
}
