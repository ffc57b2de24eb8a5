/*
 * Enables the standing or the crouching collider to match the controller's flag, with standing as
 * the state until a frame reads the controller; a missing collider or controller is skipped.
 */
#include "game/player/collider_control.h"

#include "engine/physics/shapes.h"
#include "engine/scene/world.h"
#include "game/player/player_controller.h"

void colidercontrol::on_init() {
  player = world().find<PlayerController>();
  use(false);
}

void colidercontrol::on_frame() {
  if (player) use(player->crouching);
}

void colidercontrol::use(bool crouched) {
  if (stand) stand->set_enabled(!crouched);
  if (crouch) crouch->set_enabled(crouched);
}

void colidercontrol::describe(engine::ClassBuilder<colidercontrol>& c) {
  c.field("stand", &colidercontrol::stand);
  c.field("crouch", &colidercontrol::crouch);
  c.state("player", &colidercontrol::player);
}
