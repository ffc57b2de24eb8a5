#pragma once
// PlayerController ("player_move" in the scene data): the character's controller. Turns the named
// inputs into running, a ground jump and one air jump, crouching (kept under low ceilings),
// throwing apples, riding objects tagged "platform", the knockback after a hit and the red flashing
// while it passes through enemies. Hurting objects write knockbackCount and knockFromRight (from
// knockbackLenght).
//
// Looked up on the own object: rb (body), rend (sprite), anim (animator), audioSRC (running
// sound, the source's own clip).

#include <cstdint>

#include "engine/base/math.h"
#include "engine/base/sequence.h"
#include "engine/object/component.h"
#include "engine/object/field_types.h"
#include "engine/object/handle.h"
#include "engine/object/registry.h"

namespace engine {
class Body;
class SoundSource;
class Animator;
class ParticleEffect;
class SpriteRenderer;
}  // namespace engine

class PlayerController : public engine::Script {
 public:
  // Vertical velocity := jumpHeight, keeping the horizontal one. No test of any kind.
  void Jump();
  // Throws one apple from firePoint; no ammunition or rate test of its own.
  void Fire();
  // The red flashing after a hit: 2 x flashDuration x numberOfFlashes seconds of game time
  // with contacts between layer 11 and layers 8 and 15 off. Runs may overlap. With reduced
  // flashing (game/core/player_settings.h) the colour is a steady tint over that time instead.
  engine::Sequence GetInvl();
  // Plays the dust effect (animation events).
  void CreatDust();
  // Applies the crouch rule once.
  void Crouchfunction();
  // Kept for the on-screen arrows; has no effect.
  void Move(float moveInput);

  void on_init() override;
  void on_physics_step() override;
  void on_frame() override;
  void on_after_frame() override;
  void on_trigger_enter(const engine::Contact& contact) override;
  void on_collision_begin(const engine::Contact& contact) override;
  void on_collision_continue(const engine::Contact& contact) override;
  void on_collision_end(const engine::Contact& contact) override;
  static void describe(engine::ClassBuilder<PlayerController>& c);

  float jumpHeight = 0;
  float moveSpeed = 0;  // units per second
  float velX = 0;       // this frame's horizontal input, -1 to 1
  engine::Ref<engine::SoundSource> audioSRC;
  bool facingRight = true;
  bool isRunning = false;
  bool Frozen = false;
  engine::Ref<engine::Body> rb;
  engine::ObjectRef groundChek;
  float groundChekRadius = 0;  // units, both probes
  engine::LayerMask whatisGround;
  bool grounded = false;
  bool doubleJump = false;  // the air jump is used
  engine::Ref<engine::Animator> anim;
  engine::ObjectRef firePoint;
  float moveVelocity = 0;
  float knockback = 0;        // units per second, both axes
  float knockbackCount = 0;   // seconds of knockback left
  float knockbackLenght = 0;  // seconds
  bool knockFromRight = false;
  engine::ObjectRef cellPoint;
  bool celled = false;
  float crouch = 0;  // this frame's raw vertical input
  bool onLader = false;
  bool crouching = false;
  float bulletSpeed = 500;  // force factor of a throw
  engine::TemplateRef bullets;
  engine::Ref<engine::ParticleEffect> dust;
  float fireRate = 0.3f;    // seconds between throws
  float nextFire = 0;       // game time after which the next throw may go
  float flashDuration = 0;  // seconds, each half of a flash
  int32_t numberOfFlashes = 0;
  engine::Color collideColor{1, 0, 0, 1};
  engine::Color normalColor{1, 1, 1, 1};
  engine::Ref<engine::SpriteRenderer> rend;
  float climbSpeed = 0;  // ladders set onLader; no movement uses either yet

 private:
  void run_step(float horizontal);
  void jump_step(bool pressed);
  void knockback_step();
  bool probe(const engine::ObjectRef& point) const;
  void play_dust();
  void set_anim(const char* name, bool value);
  void run_sound(bool on);
  void attach_to(engine::Object* platform);
  // The steady tint of reduced flashing, eased in and out, until tint_until_ (game time).
  engine::Sequence SteadyTint();

  bool tint_running_ = false;
  double tint_from_ = 0, tint_until_ = 0;
};
