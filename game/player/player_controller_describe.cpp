// PlayerController's fields and named methods, as the scene data sees them.

#include "engine/anim/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/body.h"
#include "engine/render/particle_effect.h"
#include "engine/render/sprite_renderer.h"
#include "game/player/player_controller.h"

void PlayerController::describe(engine::ClassBuilder<PlayerController>& c) {
  c.field("jumpHeight", &PlayerController::jumpHeight);
  c.field("moveSpeed", &PlayerController::moveSpeed);
  c.field("velX", &PlayerController::velX);
  c.field("facingRight", &PlayerController::facingRight);
  c.field("isRunning", &PlayerController::isRunning);
  c.field("Frozen", &PlayerController::Frozen);
  c.field("groundChek", &PlayerController::groundChek);
  c.field("groundChekRadius", &PlayerController::groundChekRadius);
  c.field("whatisGround", &PlayerController::whatisGround);
  c.field("grounded", &PlayerController::grounded);
  c.field("doubleJump", &PlayerController::doubleJump);
  c.field("firePoint", &PlayerController::firePoint);
  c.field("moveVelocity", &PlayerController::moveVelocity);
  c.field("knockback", &PlayerController::knockback);
  c.field("knockbackCount", &PlayerController::knockbackCount);
  c.field("knockbackLenght", &PlayerController::knockbackLenght);
  c.field("knockFromRight", &PlayerController::knockFromRight);
  c.field("cellPoint", &PlayerController::cellPoint);
  c.field("celled", &PlayerController::celled);
  c.field("crouch", &PlayerController::crouch);
  c.field("onLader", &PlayerController::onLader);
  c.field("crouching", &PlayerController::crouching);
  c.field("bulletSpeed", &PlayerController::bulletSpeed);
  c.field("bullets", &PlayerController::bullets);
  c.field("dust", &PlayerController::dust);
  c.field("fireRate", &PlayerController::fireRate);
  c.field("nextFire", &PlayerController::nextFire);
  c.field("flashDuration", &PlayerController::flashDuration);
  c.field("numberOfFlashes", &PlayerController::numberOfFlashes);
  c.field("collideColor", &PlayerController::collideColor);
  c.field("normalColor", &PlayerController::normalColor);
  c.field("climbSpeed", &PlayerController::climbSpeed);
  c.method("Jump", &PlayerController::Jump);
  c.method("Fire", &PlayerController::Fire);
  c.method("GetInvl", &PlayerController::GetInvl);
  c.method("CreatDust", &PlayerController::CreatDust);
  c.method("Crouchfunction", &PlayerController::Crouchfunction);
}
