#include "game/player/ladder.h"

#include "engine/physics/contact.h"
#include "engine/scene/world.h"
#include "game/player/player_move.h"

namespace {

bool is_player(const engine::Contact& contact) {
  return contact.other_object && contact.other_object->name() == "player";
}

}  // namespace

void Leader::on_init() {
  player = world().find<player_move>();
}

void Leader::on_trigger_enter(const engine::Contact& contact) {
  if (is_player(contact) && player) player->onLader = true;
}

void Leader::on_trigger_exit(const engine::Contact& contact) {
  if (is_player(contact) && player) player->onLader = false;
}
