// PlayerController's fields and named methods, as the scene data sees them.

#include "engine/anim/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/body.h"
#include "engine/render/particle_effect.h"
#include "engine/render/sprite_renderer.h"
#include "game/player/player_controller.h"

// Ties the names used by the scene data to the members. The strings are matched by spelling, so
// renaming a member must leave its string as it is.
void PlayerController::describe(engine::ClassBuilder<PlayerController>& c) {
  c.field("jumpHeight", &PlayerController::jumpHeight);
  // This value serves only until the end of the first on_frame, where Crouchfunction replaces it
  // with the standing or crouching speed.
  c.field("moveSpeed", &PlayerController::moveSpeed);
  c.state("velX", &PlayerController::velX);
  c.state("audioSRC", &PlayerController::audioSRC);
  c.state("facingRight", &PlayerController::facingRight);
  c.state("isRunning", &PlayerController::isRunning);
  c.field("Frozen", &PlayerController::Frozen);
  c.state("rb", &PlayerController::rb);
  c.field("groundChek", &PlayerController::groundChek);
  c.field("groundChekRadius", &PlayerController::groundChekRadius);
  c.field("whatisGround", &PlayerController::whatisGround);
  c.state("grounded", &PlayerController::grounded);
  c.state("doubleJump", &PlayerController::doubleJump);
  c.state("anim", &PlayerController::anim);
  c.field("firePoint", &PlayerController::firePoint);
  c.state("moveVelocity", &PlayerController::moveVelocity);
  c.field("knockback", &PlayerController::knockback);
  // Written from outside by knock_back_player, which copies knockbackLenght into it; while it is
  // above 0, knockback_step overrides the running speed.
  c.state("knockbackCount", &PlayerController::knockbackCount);
  c.field("knockbackLenght", &PlayerController::knockbackLenght);
  c.state("knockFromRight", &PlayerController::knockFromRight);
  c.field("cellPoint", &PlayerController::cellPoint);
  c.state("celled", &PlayerController::celled);
  c.state("crouch", &PlayerController::crouch);
  c.state("onLader", &PlayerController::onLader);
  c.state("crouching", &PlayerController::crouching);
  c.state("bulletSpeed", &PlayerController::bulletSpeed);
  c.field("bullets", &PlayerController::bullets);
  c.field("dust", &PlayerController::dust);
  c.state("fireRate", &PlayerController::fireRate);
  // Fire sets this to the current game time plus fireRate: a throw at 12.0 s with 0.3 blocks the
  // button until after 12.3 s.
  c.state("nextFire", &PlayerController::nextFire);
  c.field("flashDuration", &PlayerController::flashDuration);
  // Together with flashDuration this sets how long enemy contacts stay off: 5 flashes of 0.1 s
  // take 2 x 0.1 x 5 = 1 second. At 0 the loop in GetInvl does not run and the contacts stay as
  // they are.
  c.field("numberOfFlashes", &PlayerController::numberOfFlashes);
  c.field("collideColor", &PlayerController::collideColor);
  c.field("normalColor", &PlayerController::normalColor);
  c.state("rend", &PlayerController::rend);
  c.field("climbSpeed", &PlayerController::climbSpeed);
  // A call by name skips the tests in jump_step, so it also works in mid-air and leaves doubleJump
  // unchanged.
  c.method("Jump", &PlayerController::Jump);
  c.method("Fire", &PlayerController::Fire);
  c.method("GetInvl", &PlayerController::GetInvl);
  c.method("CreatDust", &PlayerController::CreatDust);
  // on_frame runs this last, so the moveSpeed it picks reaches the body in the next frame's
  // run_step.
  c.method("Crouchfunction", &PlayerController::Crouchfunction);
}
