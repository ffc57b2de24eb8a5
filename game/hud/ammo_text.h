#pragma once
// AmmoText: the apples label. Shows the ammunition counter, or "0" while it is below 1 (the
// on-screen throw handler can drive it negative).
//
// Looked up: text (the label on the own object).

#include <cstdint>

#include "engine/object/component.h"
#include "engine/object/handle.h"
#include "engine/object/registry.h"
#include "game/core/counters.h"

namespace engine {
class Label;
}

class AmmoText : public engine::Script {
 public:
  // The class-wide counter of apples carried; not stored.
  static int32_t& ammoAmout() { return shared_counters().ammo; }

  void on_init() override;
  void on_frame() override;
  static void describe(engine::ClassBuilder<AmmoText>& c);

  engine::Ref<engine::Label> text;
};
