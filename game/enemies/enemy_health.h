#pragma once
// EnemyHealth: the hit points of an ordinary enemy (a walker, a hopper, a spawned enemy), on the
// object whose collider is tagged "Enemy". A hit plays the enemy's own sound, leaves the hit
// effect and flashes ("flashenemy"); the death test runs once a frame, so several hits in one
// frame all show and the enemy still dies once. Landing on the enemy above its stomp point kills
// it at once and lifts whoever landed. The death leaves the death effect and both loot copies.
//
// Looked up at initialisation: anim (own animator), player (by type); neither is read after.
// Each hit looks up the own sound source and clip animation.

#include <cstdint>

#include "engine/object/component.h"
#include "engine/object/field_types.h"
#include "engine/object/handle.h"
#include "engine/object/registry.h"
#include "game/core/hit_points.h"

namespace engine {
class Animator;
class Object;
}  // namespace engine
class PlayerController;

class EnemyHealth : public HitPoints {
 public:
  // Upward force on the body that stomped, for one physics step (mass x units/s²).
  static constexpr float kStompForce = 600;

  // Takes damageToGive hit points (never clamped) and shows the hit. Death waits for the frame.
  void giveDamage(int32_t damageToGive) override;
  std::string_view hit_tag() const override { return hit_tags::kEnemy; }
  // True once the enemy has died (its removal takes effect at the end of the frame).
  bool dead() const { return dead_; }

  void on_init() override;
  void on_frame() override;
  void on_collision_begin(const engine::Contact& contact) override;
  void check_fields(engine::FieldCheck& check) const;
  static void describe(engine::ClassBuilder<EnemyHealth>& c);

  int32_t enemyHealth = 0;
  engine::TemplateRef coins;       // first loot
  engine::TemplateRef apple;       // second loot
  engine::TemplateRef death;       // effect where it dies
  engine::TemplateRef deathEfect;  // effect of every hit
  engine::ObjectRef stomp;         // contacts strictly above this point stomp
  engine::Ref<engine::Animator> anim;
  engine::Ref<PlayerController> player;
  float jumpHeight = 0;

 private:
  void die();

  bool dead_ = false;
};

// The EnemyHealth of an object tagged "Enemy", or nullptr (another tag, or an "Enemy" part
// without hit points of its own).
EnemyHealth* enemy_health_of(engine::Object* object);
