#pragma once
// ThrownApple ("knifeControler" in the scene data): a thrown apple in flight. It keeps a constant
// horizontal speed the way the character faced when it was thrown (the throw's push and gravity
// shape the arc) and spins; the first contact of any kind ends it with its impact effect, after
// damaging the hit points it touched (game/core/hit_points.h; "Bat" only sounds hit: bats take
// no damage from apples).
//
// Looked up at initialisation: rb (own body), player (by type).

#include <cstdint>

#include "engine/object/component.h"
#include "engine/object/field_types.h"
#include "engine/object/handle.h"
#include "engine/object/registry.h"

namespace engine {
class Body;
}
class PlayerController;

class ThrownApple : public engine::Script {
 public:
  void on_init() override;
  void on_frame() override;
  void on_trigger_enter(const engine::Contact& contact) override;
  static void describe(engine::ClassBuilder<ThrownApple>& c);

  engine::Ref<engine::Body> rb;
  float speed = 0;  // units per second, positive to the right; turned at initialisation
  engine::Ref<PlayerController> player;
  engine::TemplateRef impactEfect;
  float rotationSpeed = 0;  // degrees per second; turned with speed
  int32_t damageToGive = 0;

 private:
  void hit(engine::Object& touched);
};
