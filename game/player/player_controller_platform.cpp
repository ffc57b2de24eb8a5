// PlayerController riding moving platforms: a child of the object tagged "platform" it touches, so
// it moves with it; detached by any other collision and by every collision's end.

#include "engine/object/object.h"
#include "engine/physics/contact.h"
#include "game/player/player_controller.h"

void PlayerController::attach_to(engine::Object* platform) {
  if (object().parent() != platform) object().set_parent(platform);
}

void PlayerController::on_collision_begin(const engine::Contact& contact) {
  bool platform = contact.other_object && contact.other_object->tag() == "platform";
  attach_to(platform ? contact.other_object : nullptr);
}

void PlayerController::on_collision_continue(const engine::Contact& contact) {
  on_collision_begin(contact);
}

void PlayerController::on_collision_end(const engine::Contact&) {
  attach_to(nullptr);
}
