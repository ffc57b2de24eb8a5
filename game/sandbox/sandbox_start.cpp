/*
 * Moves the player and the respawn point to the start marker chosen in the progress store, once,
 * at initialisation.
 */
#include "game/sandbox/sandbox_start.h"

#include "engine/object/object.h"
#include "engine/store/store.h"

void sandboxStart::on_init() {
  const int32_t bay = engine::progress_store().get(kBayKey);
  // With 4 bays, 1 to 3 pass; 0 and 4 return here and leave the scene's own positions.
  if (bay <= 0 || static_cast<size_t>(bay) >= bays.size()) return;
  engine::Object* marker = bays[static_cast<size_t>(bay)].get();
  if (!marker) return;
  const engine::Vec3 at = marker->position();
  // Both objects keep their own z.
  if (engine::Object* p = player.get()) p->set_position({at.x, at.y, p->position().z});
  if (engine::Object* r = respawnPoint.get()) r->set_position({at.x, at.y, r->position().z});
}

void sandboxStart::describe(engine::ClassBuilder<sandboxStart>& c) {
  c.field("bays", &sandboxStart::bays)
      .field("player", &sandboxStart::player)
      .field("respawnPoint", &sandboxStart::respawnPoint);
}
