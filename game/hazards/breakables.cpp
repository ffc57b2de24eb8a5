/*
 * Swaps a crate for its pieces and coins when an apple hits it. Both contact events lead to
 * BreakIt, which does the whole change in one call and relies on the object's removing state to
 * run once.
 */
#include "game/hazards/breakables.h"

#include "engine/object/layer_names.h"
#include "engine/object/object.h"
#include "engine/physics/body.h"
#include "engine/physics/contact.h"
#include "engine/physics/layers.h"
#include "engine/scene/world.h"
#include "game/core/game_layers.h"

namespace {

// The other object can be null, so it is tested before its tag is read.
bool thrown_apple(const engine::Contact& contact) {
  return contact.other_object && contact.other_object->tag() == "Bulets";
}

}  // namespace

void breakobject::on_trigger_enter(const engine::Contact& contact) {
  if (thrown_apple(contact)) BreakIt();
}

void breakobject::on_collision_begin(const engine::Contact& contact) {
  if (thrown_apple(contact)) BreakIt();
}

void breakobject::BreakIt() {
  // Two apples in one frame would otherwise give two sets of pieces and two coins.
  if (object().removing()) return;
  // The position is read before the removal, as both copies are placed from it: a crate at y 2
  // gets its coins at 3.3.
  const engine::Vec3 at = object().position();
  world().remove(&object());
  engine::Object* pieces = world().copy(brokenbit, at, {});
  world().copy(coins, {at.x, at.y + kCoinsAbove, at.z}, {});
  if (!colliderWithBits) {
    // Whichever of its layers the character is on (a shuttle ride moves it to the second).
    const engine::LayerNames& names = engine::layer_names();
    const int bits = names.layer_named("Brokenbits");
    for (int character : {names.layer_named("Player"), kEnemyLayer2})
      engine::physics_layers().set_contacts(character, bits, false);
  }
  // Checked only now, so a crate without pieces still leaves its coins.
  if (!pieces) return;
  engine::Random& random = world().random();
  for (engine::Object* piece : pieces->children()) {
    const float sideways = random.range(-2.0f, 2.0f);
    const float up = random.range(3.0f, 6.0f);
    // Both speeds are drawn before the body is looked up, so a piece without one still uses up two
    // random numbers.
    if (auto* body = piece->get<engine::Body>()) body->set_velocity({sideways, up});
  }
}

void breakobject::describe(engine::ClassBuilder<breakobject>& c) {
  c.field("brokenbit", &breakobject::brokenbit)
      .field("colliderWithBits", &breakobject::colliderWithBits)
      .field("coins", &breakobject::coins)
      .method("BreakIt", &breakobject::BreakIt);
}
