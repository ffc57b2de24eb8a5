#pragma once
// Leader: a ladder zone (a trigger zone). Sets the controller's onLader while the object named
// "player" is inside.
//
// The controller is found by type.

#include "engine/object/component.h"
#include "engine/object/handle.h"
#include "engine/object/registry.h"

class PlayerController;

class Leader : public engine::Script {
 public:
  void on_init() override;
  void on_trigger_enter(const engine::Contact& contact) override;
  void on_trigger_exit(const engine::Contact& contact) override;
  static void describe(engine::ClassBuilder<Leader>& c);

  engine::Ref<PlayerController> player;
};
