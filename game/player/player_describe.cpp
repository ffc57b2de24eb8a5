// player_move's fields and named methods, as the scene data sees them.

#include "engine/anim/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/body.h"
#include "engine/render/particle_effect.h"
#include "engine/render/sprite_renderer.h"
#include "game/player/player_move.h"

// The component handles rb, anim, rend and audioSRC are not listed; on_init fills them from the
// own object.
void player_move::describe(engine::ClassBuilder<player_move>& c) {
  // Despite the name this is the upward speed that Jump sets, not a distance.
  c.field("jumpHeight", &player_move::jumpHeight);
  // Crouchfunction overwrites this with 5 or 2 at the end of each frame, so a value from the data
  // lasts only until then.
  c.field("moveSpeed", &player_move::moveSpeed);
  c.field("velX", &player_move::velX);
  // Decides which way the character looks at the start: with no horizontal input the after-frame
  // step turns the scale to match it.
  c.field("facingRight", &player_move::facingRight);
  c.field("isRunning", &player_move::isRunning);
  c.field("Frozen", &player_move::Frozen);
  c.field("groundChek", &player_move::groundChek);
  c.field("groundChekRadius", &player_move::groundChekRadius);
  c.field("whatisGround", &player_move::whatisGround);
  c.field("grounded", &player_move::grounded);
  c.field("doubleJump", &player_move::doubleJump);
  c.field("firePoint", &player_move::firePoint);
  c.field("moveVelocity", &player_move::moveVelocity);
  // With knockback 5 and knockFromRight set, the body gets (-5, 5) until knockbackCount has run
  // down.
  c.field("knockback", &player_move::knockback);
  c.field("knockbackCount", &player_move::knockbackCount);
  c.field("knockbackLenght", &player_move::knockbackLenght);
  c.field("knockFromRight", &player_move::knockFromRight);
  c.field("cellPoint", &player_move::cellPoint);
  c.field("celled", &player_move::celled);
  c.field("crouch", &player_move::crouch);
  c.field("onLader", &player_move::onLader);
  c.field("crouching", &player_move::crouching);
  c.field("bulletSpeed", &player_move::bulletSpeed);
  c.field("bullets", &player_move::bullets);
  c.field("dust", &player_move::dust);
  c.field("fireRate", &player_move::fireRate);
  c.field("nextFire", &player_move::nextFire);
  // With flashDuration 0.1 and numberOfFlashes 5, one GetInvl run lasts 1 second.
  c.field("flashDuration", &player_move::flashDuration);
  c.field("numberOfFlashes", &player_move::numberOfFlashes);
  c.field("collideColor", &player_move::collideColor);
  c.field("normalColor", &player_move::normalColor);
  c.field("climbSpeed", &player_move::climbSpeed);
  c.method("Jump", &player_move::Jump);
  c.method("Fire", &player_move::Fire);
  c.method("GetInvl", &player_move::GetInvl);
  c.method("CreatDust", &player_move::CreatDust);
  c.method("Crouchfunction", &player_move::Crouchfunction);
}
