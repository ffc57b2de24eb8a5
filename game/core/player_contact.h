#pragma once
// Who touched: the two ways scripts recognise the character in a contact. Most go by its tag
// "Player"; a few older hurt zones and the ladder go by the object's name "player".

#include "engine/object/object.h"
#include "engine/physics/contact.h"

// True when the contact's other collider belongs to an object tagged "Player".
inline bool touched_by_player_tag(const engine::Contact& contact) {
  return contact.other_object && contact.other_object->tag() == "Player";
}

// True when the contact's other collider belongs to the object named "player".
inline bool touched_by_player_name(const engine::Contact& contact) {
  return contact.other_object && contact.other_object->name() == "player";
}
