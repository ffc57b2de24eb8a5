#pragma once
// breakobject: a crate the thrown apple (tagged "Bulets") shatters, through its trigger zone or
// its solid collider. Breaking removes it, puts the pieces template (brokenbit, whose direct
// children are the pieces, each with its own body) where it stood and the coins template 1.3
// units above, both unrotated, and flings every piece upwards at 3 to 6 units a second and
// sideways at up to 2 either way, each drawing its own speeds. Unless colliderWithBits, it
// also switches contacts between the layers named "Player" and "Brokenbits" off, for every
// piece of every break from then on. A crate already breaking does not break again.

#include "engine/object/component.h"
#include "engine/object/field_types.h"
#include "engine/object/handle.h"
#include "engine/object/registry.h"

class breakobject : public engine::Script {
 public:
  static constexpr float kCoinsAbove = 1.3f;  // units

  void BreakIt();

  void on_trigger_enter(const engine::Contact& contact) override;
  void on_collision_begin(const engine::Contact& contact) override;
  static void describe(engine::ClassBuilder<breakobject>& c);

  engine::TemplateRef brokenbit;
  bool colliderWithBits = false;
  engine::TemplateRef coins;
};
