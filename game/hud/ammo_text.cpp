/*
 * Copies the shared ammunition counter into a label every frame; the label is looked up once, and
 * without one nothing is written.
 */
#include "game/hud/ammo_text.h"

#include <string>

#include "engine/object/object.h"
#include "engine/ui/label.h"

void AmmoText::on_init() {
  text = object().get<engine::Label>();
}

void AmmoText::describe(engine::ClassBuilder<AmmoText>& c) {
  c.class_wide("ammoAmout", &AmmoText::ammoAmout).state("text", &AmmoText::text);
}

void AmmoText::on_frame() {
  engine::Label* label = text.get();
  if (!label) return;
  const int32_t ammo = ammoAmout();
  // A counter of -2 shows as 0 but itself stays -2.
  label->set_text(ammo >= 1 ? std::to_string(ammo) : std::string("0"));
}
