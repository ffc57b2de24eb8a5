#pragma once
// Things that hurt the player on touch, and the knockback contract that hurting objects use.

#include <cstdint>

#include "engine/object/component.h"
#include "engine/object/field_types.h"
#include "engine/object/handle.h"
#include "engine/object/registry.h"

namespace engine {
class Object;
struct Contact;
}  // namespace engine
class Respawner;

// The knockback contract, applied right after HurtPlayer: the controller on `entered` (the
// object whose collider touched the hurting object) is knocked back for its own
// knockbackLenght seconds, away from `hurting`. Does nothing when `entered` has no controller.
void knock_back_player(engine::Object* entered, const engine::Object& hurting);

// A projectile's hit on the character, in the order they share: HurtPlayer(damage), a copy of
// effect at the hurting object's position and rotation, "hIT", and the knockback contract on
// `entered`.
void hit_player(engine::Object* entered, const engine::Object& hurting, int32_t damage,
                const engine::TemplateRef& effect);

// ContactHit: a spinning saw. Turns sawSpeed degrees per second about its depth axis and
// hurts the player on entering its trigger zone.
class ContactHit : public engine::Script {
 public:
  void on_frame() override;
  void on_trigger_enter(const engine::Contact& contact) override;
  static void describe(engine::ClassBuilder<ContactHit>& c);

  float sawSpeed = 100;
  int32_t damageToGive = 0;
};

// EnemyHURT: a zone that hurts the player on entering, with the hit sound.
class EnemyHURT : public engine::Script {
 public:
  void on_trigger_enter(const engine::Contact& contact) override;
  static void describe(engine::ClassBuilder<EnemyHURT>& c);

  int32_t damageToGive = 0;
};

// KillPlayer: a pit. Sends the player back to the checkpoint without costing health or a life.
// Looked up: levelManager (the level's Respawner, the first one).
class KillPlayer : public engine::Script {
 public:
  void on_init() override;
  void on_trigger_enter(const engine::Contact& contact) override;
  static void describe(engine::ClassBuilder<KillPlayer>& c);

  engine::Ref<Respawner> levelManager;
};
