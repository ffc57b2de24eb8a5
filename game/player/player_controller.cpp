// PlayerController's moments: probes every physics step, input every frame, facing after the frame,
// and the contacts (platforms, hits).

#include "game/player/player_controller.h"

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/body.h"
#include "engine/physics/contact.h"
#include "engine/physics/queries.h"
#include "engine/render/particle_effect.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "game/core/counters.h"
#include "game/core/sound_service.h"

namespace {

constexpr float kStandSpeed = 5;   // units per second
constexpr float kCrouchSpeed = 2;  // units per second

}  // namespace

void PlayerController::on_init() {
  rend = object().get<engine::SpriteRenderer>();
  rb = object().get<engine::Body>();
  anim = object().get<engine::Animator>();
  audioSRC = object().get<engine::SoundSource>();
}

bool PlayerController::probe(const engine::ObjectRef& point) const {
  if (!point) return false;
  return engine::overlap_circle(world(), point->position().xy(), groundChekRadius, whatisGround);
}

void PlayerController::on_physics_step() {
  grounded = probe(groundChek);
  celled = probe(cellPoint);
}

// The frame's steps, in order: animation, running, jumps, knockback, throw, crouch.
void PlayerController::on_frame() {
  engine::Input& input = world().input();
  set_anim("Crouch", crouching);  // as the last frame left it
  run_step(input.axis("Horizontal"));
  jump_step(input.pressed("Jump"));
  knockback_step();
  if (input.pressed("Fire3") && shared_counters().ammo >= 1 &&
      world().clock().time() > static_cast<double>(nextFire))
    Fire();
  crouch = input.axis("Vertical");
  Crouchfunction();
}

void PlayerController::run_step(float horizontal) {
  velX = horizontal;
  if (rb) rb->set_velocity({velX * moveSpeed, rb->velocity().y});
  isRunning = velX != 0;
  if (isRunning) play_dust();
  run_sound(isRunning && grounded);
  moveVelocity = velX * moveSpeed;
  set_anim("isRunning", isRunning);
  if (Frozen) velX = 0;  // only keeps the facing this frame
}

void PlayerController::jump_step(bool pressed) {
  if (grounded) doubleJump = false;
  set_anim("Grounded", grounded);
  if (!pressed) return;
  // grounded changes only in the physics step, so at most one of the two per frame
  if (grounded) {
    Jump();
    play_dust();
    SoundService::PlaySound("Jump");
  } else if (!doubleJump) {
    doubleJump = true;
    play_dust();
    Jump();
    SoundService::PlaySound("Jump");
  }
}

void PlayerController::knockback_step() {
  if (knockbackCount <= 0) {
    // keeps the vertical speed, so a jump of this frame stands
    if (rb) rb->set_velocity({moveVelocity, rb->velocity().y});
    return;
  }
  if (rb) rb->set_velocity({knockFromRight ? -knockback : knockback, knockback});
  knockbackCount -= world().clock().delta();
}

void PlayerController::Crouchfunction() {
  crouching = (crouch != 0 || celled) && grounded;
  moveSpeed = crouching ? kCrouchSpeed : kStandSpeed;
}

void PlayerController::on_after_frame() {
  if (velX > 0) facingRight = true;
  if (velX < 0) facingRight = false;
  engine::Vec3 s = object().local_scale();
  s.x = facingRight ? std::fabs(s.x) : -std::fabs(s.x);
  if (s != object().local_scale()) object().set_local_scale(s);
}

void PlayerController::Jump() {
  if (rb) rb->set_velocity({rb->velocity().x, jumpHeight});
}

void PlayerController::CreatDust() {
  if (dust) dust->play();
}

void PlayerController::Move(float) {}

void PlayerController::play_dust() {
  // A burst per running frame would bury the feet; a new one starts when the last has settled.
  if (dust && !dust->is_playing()) dust->play();
}

void PlayerController::set_anim(const char* name, bool value) {
  if (anim) anim->set_bool(name, value);
}

void PlayerController::run_sound(bool on) {
  if (!audioSRC) return;
  if (!on)
    audioSRC->stop();
  else if (!audioSRC->is_playing())
    audioSRC->play();
}
