#include "game/pickups/ammo_item.h"

#include "engine/object/object.h"
#include "engine/physics/contact.h"
#include "engine/scene/world.h"
#include "game/core/counters.h"
#include "game/core/sound_managers.h"

void AmmoItem::on_collision_begin(const engine::Contact& contact) {
  if (object().removing()) return;  // both of the character's colliders may touch in one step
  if (!contact.other_object || contact.other_object->tag() != "Player") return;
  shared_counters().ammo += kApples;
  world().copy(coinspick, object().position(), engine::Quat());
  SoundManagers::PlaySound("apple");
  world().remove(&object());
}

void AmmoItem::describe(engine::ClassBuilder<AmmoItem>& c) {
  c.field("coinspick", &AmmoItem::coinspick);
}
