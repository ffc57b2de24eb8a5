#pragma once
// EnemyStomp ("EnemyContakt" in the scene data): the character's companion on a child object with a
// trigger zone (its feet): an enemy it touches takes damageToGive and the character bounces up at
// bounceOnEnemy, keeping its horizontal speed. An "Enemy" part without hit points neither takes
// damage nor bounces.
//
// Looked up at initialisation: rb (the parent's body, the character's).

#include <cstdint>

#include "engine/object/component.h"
#include "engine/object/handle.h"
#include "engine/object/registry.h"

namespace engine {
class Body;
}

class EnemyStomp : public engine::Script {
 public:
  void on_init() override;
  void on_trigger_enter(const engine::Contact& contact) override;
  static void describe(engine::ClassBuilder<EnemyStomp>& c);

  int32_t damageToGive = 0;
  float bounceOnEnemy = 0;  // units per second, upwards
  engine::Ref<engine::Body> rb;
};
