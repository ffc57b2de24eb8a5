#pragma once
// PlatformKill: a level zone that damages every enemy entering it, with the hit sound. It
// neither removes itself nor tests the player.

#include <cstdint>

#include "engine/object/component.h"
#include "engine/object/registry.h"

class PlatformKill : public engine::Script {
 public:
  void on_trigger_enter(const engine::Contact& contact) override;
  static void describe(engine::ClassBuilder<PlatformKill>& c);

  int32_t damageToGive = 0;
};
