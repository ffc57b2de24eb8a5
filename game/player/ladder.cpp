/*
 * Keeps the controller's onLader flag in step with the player entering and leaving the zone. The
 * controller is looked up once, in on_init; when none was found, both contact handlers do nothing.
 */
#include "game/player/ladder.h"

#include "engine/physics/contact.h"
#include "engine/scene/world.h"
#include "game/core/player_contact.h"
#include "game/player/player_controller.h"

void Leader::on_init() {
  player = world().find<PlayerController>();
}

void Leader::on_trigger_enter(const engine::Contact& contact) {
  if (touched_by_player_name(contact) && player) player->onLader = true;
}

void Leader::on_trigger_exit(const engine::Contact& contact) {
  if (touched_by_player_name(contact) && player) player->onLader = false;
}

void Leader::describe(engine::ClassBuilder<Leader>& c) {
  c.state("player", &Leader::player);
}
