#pragma once
// iceice: an icicle that hangs (its body kinematic) until the character walks into its trigger
// zone; then it falls and is gone 1.5 s later. Bumping into the character ends it at once,
// hurting without knockback.
//
// Looked up at initialisation: rb (own body).

#include <cstdint>

#include "engine/object/component.h"
#include "engine/object/field_types.h"
#include "engine/object/handle.h"
#include "engine/object/registry.h"

namespace engine {
class Body;
}

class iceice : public engine::Script {
 public:
  static constexpr float kFallLifetime = 1.5f;  // seconds of game time from the drop

  void on_init() override;
  void on_trigger_enter(const engine::Contact& contact) override;
  void on_collision_begin(const engine::Contact& contact) override;
  static void describe(engine::ClassBuilder<iceice>& c);

  engine::Ref<engine::Body> rb;
  int32_t damageToGive = 0;
  engine::TemplateRef impactEfect;
  engine::ObjectRef ice;
};
