#pragma once
// colidercontrol: swaps the standing and the crouching collider with the controller's
// crouching flag, every frame.
//
// The controller is found by type.

#include "engine/object/component.h"
#include "engine/object/handle.h"
#include "engine/object/registry.h"

namespace engine {
class PolygonCollider;
}
class PlayerController;

class colidercontrol : public engine::Script {
 public:
  void on_init() override;
  void on_frame() override;
  static void describe(engine::ClassBuilder<colidercontrol>& c);

  engine::Ref<engine::PolygonCollider> stand;
  engine::Ref<engine::PolygonCollider> crouch;
  engine::Ref<PlayerController> player;

 private:
  void use(bool crouched);
};
