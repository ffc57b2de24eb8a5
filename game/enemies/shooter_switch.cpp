/*
 * Turns entering and leaving a zone into one on/off value for two linked objects; contacts without
 * the player tag change nothing.
 */
#include "game/enemies/shooter_switch.h"

#include "engine/object/object.h"
#include "engine/physics/contact.h"
#include "game/core/player_contact.h"

void rockTriger::on_trigger_enter(const engine::Contact& contact) {
  if (touched_by_player_tag(contact)) set_both(true);
}

void rockTriger::on_trigger_exit(const engine::Contact& contact) {
  if (touched_by_player_tag(contact)) set_both(false);
}

// Each link is tested separately, so an empty one does not keep the other from switching.
void rockTriger::set_both(bool on) {
  if (engine::Object* o = shoot.get()) o->set_active(on);
  if (engine::Object* o = sh.get()) o->set_active(on);
}

void rockTriger::describe(engine::ClassBuilder<rockTriger>& c) {
  c.field("shoot", &rockTriger::shoot).field("sh", &rockTriger::sh);
}
