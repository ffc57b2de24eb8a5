#pragma once
// Boss projectiles that are not pooled. BuletsLatBoss flies to where the character stood when
// it was made, shows its impact there and goes; on the way it hurts the character it meets, and
// it lives at most kLifetime seconds. SpiderBulets and BoossBulets carry data only.
//
// Looked up at initialisation: player (tag "Player"). While no active object is tagged
// "Player" (the character waiting to respawn), it activates that object again.

#include <cstdint>

#include "engine/base/math.h"
#include "engine/object/component.h"
#include "engine/object/field_types.h"
#include "engine/object/handle.h"
#include "engine/object/registry.h"

class BuletsLatBoss : public engine::Script {
 public:
  static constexpr float kLifetime = 3;  // seconds of game time

  // Shows impact and removes the projectile.
  void DestroyProjectiles();

  void on_init() override;
  void on_frame() override;
  void on_trigger_enter(const engine::Contact& contact) override;
  static void describe(engine::ClassBuilder<BuletsLatBoss>& c);

  int32_t damageToGive = 0;
  float moveSpeed = 7;              // units per second
  engine::TemplateRef impact;       // where it reaches its target
  engine::TemplateRef impactEfect;  // where it hits the character
  engine::ObjectRef player;
  engine::Vec2 target;  // where the character was; its own position when there was none
};

class SpiderBulets : public engine::Script {
 public:
  static void describe(engine::ClassBuilder<SpiderBulets>& c);

  float movespeed = 7;
  engine::Vec2 moveDirection;
};

class BoossBulets : public engine::Script {};
