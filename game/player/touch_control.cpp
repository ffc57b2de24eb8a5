/*
 * Passes button presses on to the PlayerController found at initialisation and keeps no state
 * about what is held. The handlers test the reference first, so a press without a controller does
 * nothing.
 */
#include "game/player/touch_control.h"

#include "engine/scene/world.h"
#include "game/player/player_controller.h"

void touchControl::on_init() {
  player = world().find<PlayerController>();
}

// The arrows share one call: -1 for left, 1 for right, 0 on release.
void touchControl::LeftArrow() {
  if (player) player->Move(-1);
}

void touchControl::RightArrow() {
  if (player) player->Move(1);
}

void touchControl::UnpressedArrow() {
  if (player) player->Move(0);
}

void touchControl::Apple() {
  if (player) player->Fire();
}

void touchControl::Jump() {
  if (player) player->Jump();
}

void touchControl::describe(engine::ClassBuilder<touchControl>& c) {
  c.state("player", &touchControl::player);
  c.method("LeftArrow", &touchControl::LeftArrow);
  c.method("RightArrow", &touchControl::RightArrow);
  c.method("UnpressedArrow", &touchControl::UnpressedArrow);
  c.method("Apple", &touchControl::Apple);
  c.method("Jump", &touchControl::Jump);
}
