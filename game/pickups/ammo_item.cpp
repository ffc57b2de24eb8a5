/*
 * Turns a collision with the player into apples on the shared counter, an effect, a sound and the
 * pickup's removal, with the checks first so that other contacts change nothing.
 */
#include "game/pickups/ammo_item.h"

#include "engine/object/object.h"
#include "engine/physics/contact.h"
#include "engine/scene/world.h"
#include "game/core/counters.h"
#include "game/core/player_contact.h"
#include "game/core/sound_service.h"

void AmmoItem::on_collision_begin(const engine::Contact& contact) {
  // Without this test a second contact would add kApples again, giving 6 instead of 3.
  if (object().removing()) return;  // both of the character's colliders may touch in one step
  if (!touched_by_player_tag(contact)) return;
  shared_counters().ammo = counter_plus(shared_counters().ammo, kApples);
  world().copy(coinspick, object().position(), engine::Quat());
  SoundService::PlaySound("apple");
  world().remove(&object());
}

void AmmoItem::describe(engine::ClassBuilder<AmmoItem>& c) {
  c.field("coinspick", &AmmoItem::coinspick);
}
