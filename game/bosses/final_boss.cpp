/*
 * Moves the last boss by setting its body's velocity, while the animator decides which movement
 * runs. on_frame refreshes three touch flags; a state script then calls one behaviour through a
 * member pointer, which turns the flags into new directions and those into a velocity. The idle
 * and attack paths share goingUp and facingLeft, so ChangeDirection and Flip alter both direction
 * vectors together and either path can take over from the other. on_init has to come first, since
 * it fetches the body and scales the directions.
 */
#include "game/bosses/final_boss.h"

#include "engine/anim/animator.h"
#include "engine/object/object.h"
#include "engine/physics/body.h"
#include "engine/scene/world.h"
#include "game/core/motion.h"
#include "game/core/sound_service.h"
#include "game/enemies/probe.h"

void BossEnd::on_init() {
  player = world().find_tagged("Player");
  // Scaled to length 1 so that the speed fields alone set the pace: (3, 4) becomes (0.6, 0.8), and
  // a zero direction stays zero.
  idelMovementDirection = unit_towards({}, idelMovementDirection);
  attackMovementDirection = unit_towards({}, attackMovementDirection);
  enemyRB = object().get<engine::Body>();
  enemyAnim = object().get<engine::Animator>();
}

void BossEnd::on_frame() {
  isTouchingUp = probe_touches(world(), goundCheckUp, groundCheckRadius, groundLayer);
  isTouchingDown = probe_touches(world(), goundCheckDown, groundCheckRadius, groundLayer);
  isTouchingWall = probe_touches(world(), goundCheckWall, groundCheckRadius, groundLayer);
}

bool BossEnd::bounce() {
  // The probe can still overlap the ceiling in the frames after a turn. Testing goingUp as well
  // stops a second reversal there, which would send the boss back into it. This relies on goingUp
  // matching the sign of the directions' y.
  if (isTouchingUp && goingUp) {
    ChangeDirection();
    return true;
  }
  if (isTouchingDown && !goingUp) {
    ChangeDirection();
    return true;
  }
  return false;
}

void BossEnd::ChangeDirection() {
  goingUp = !goingUp;
  idelMovementDirection.y = -idelMovementDirection.y;
  attackMovementDirection.y = -attackMovementDirection.y;
}

void BossEnd::Flip() {
  facingLeft = !facingLeft;
  idelMovementDirection.x = -idelMovementDirection.x;
  attackMovementDirection.x = -attackMovementDirection.x;
  object().set_local_rotation(object().local_rotation() * engine::Quat::from_euler({0, 180, 0}));
}

void BossEnd::FlipTowardsPlayer() {
  engine::Object* p = player.get();
  if (!p) return;
  const float dx = p->position().x - object().position().x;
  // With the boss at x = 10 and the character at 4, dx is -6, so it turns only if it faces right.
  // At dx = 0 it keeps its facing.
  if ((dx > 0 && facingLeft) || (dx < 0 && !facingLeft)) Flip();
}

void BossEnd::IdelState() {
  bounce();
  if (isTouchingWall) Flip();
  // Set after the turns above, so a bounce changes the motion in the same frame.
  set_velocity(idelMovementDirection * idelMovementSpeed);
}

void BossEnd::AttackUpNDownState() {
  if (bounce()) impact();
  if (isTouchingWall) {
    Flip();
    impact();
  }
  set_velocity(attackMovementDirection * attackMovementSpeed);
}

void BossEnd::AttackPlayerState() {
  // Aims on the first frame of a charge only; later frames keep that direction even if the
  // character moves. With no character, the previous direction stays in use.
  if (!hasPlayerPositon) {
    FlipTowardsPlayer();
    if (engine::Object* p = player.get())
      playerPosition = unit_towards(object().position().xy(), p->position().xy());
    hasPlayerPositon = true;
  }
  set_velocity(playerPosition * attackPlayerSpeed);
  SoundService::PlaySound("slamss");
  if (isTouchingWall || isTouchingDown) {
    if (engine::Animator* a = enemyAnim.get()) a->set_trigger("Slamed");
    set_velocity({});
    // Clearing this makes the next call aim afresh. The ceiling does not end a charge.
    hasPlayerPositon = false;
  }
}

void BossEnd::RandomStatePicker() {
  engine::Animator* a = enemyAnim.get();
  const bool charge = world().random().range(0, 2) == 1;
  if (a) a->set_trigger(charge ? "AttackPlayer" : "AttackUpNDown");
}

void BossEnd::set_velocity(engine::Vec2 v) {
  if (engine::Body* b = enemyRB.get()) b->set_velocity(v);
}

void BossEnd::impact() {
  world().copy(impactEfect, object().position(), object().rotation());
}

void BossEnd::describe(engine::ClassBuilder<BossEnd>& c) {
  c.field("idelMovementSpeed", &BossEnd::idelMovementSpeed)
      .field("idelMovementDirection", &BossEnd::idelMovementDirection)
      .field("attackMovementSpeed", &BossEnd::attackMovementSpeed)
      .field("attackMovementDirection", &BossEnd::attackMovementDirection)
      .field("attackPlayerSpeed", &BossEnd::attackPlayerSpeed)
      .state("player", &BossEnd::player)
      .field("goundCheckUp", &BossEnd::goundCheckUp)
      .field("goundCheckDown", &BossEnd::goundCheckDown)
      .field("goundCheckWall", &BossEnd::goundCheckWall)
      .field("groundCheckRadius", &BossEnd::groundCheckRadius)
      .field("groundLayer", &BossEnd::groundLayer)
      .state("isTouchingUp", &BossEnd::isTouchingUp)
      .state("isTouchingDown", &BossEnd::isTouchingDown)
      .state("isTouchingWall", &BossEnd::isTouchingWall)
      .state("hasPlayerPositon", &BossEnd::hasPlayerPositon)
      .state("playerPosition", &BossEnd::playerPosition)
      .state("facingLeft", &BossEnd::facingLeft)
      .state("goingUp", &BossEnd::goingUp)
      .state("enemyRB", &BossEnd::enemyRB)
      .state("enemyAnim", &BossEnd::enemyAnim)
      .field("impactEfect", &BossEnd::impactEfect)
      .method("RandomStatePicker", &BossEnd::RandomStatePicker)
      .method("IdelState", &BossEnd::IdelState)
      .method("AttackUpNDownState", &BossEnd::AttackUpNDownState)
      .method("AttackPlayerState", &BossEnd::AttackPlayerState)
      .method("Flip", &BossEnd::Flip)
      .method("FlipTowardsPlayer", &BossEnd::FlipTowardsPlayer)
      .method("ChangeDirection", &BossEnd::ChangeDirection);
}

void BossStateScript::on_state_enter(engine::Animator&) {
  // Looked up at each entry; without a boss the reference is null and updates do nothing.
  engine::Object* boss = world().find_tagged("LastBoss");
  bossending = boss ? boss->get<BossEnd>() : nullptr;
}

void BossStateScript::on_state_update(engine::Animator&) {
  if (BossEnd* b = bossending.get()) (b->*row_.behaviour)();
}

void BossStateScript::register_rows(engine::Registry& registry) {
  // Every row describes the same single member, so the row argument goes unused.
  registry.add_family<BossStateScript>(
      kBossStateRows, [](engine::ClassBuilder<BossStateScript>& c, const BossStateRow&) {
        c.state("bossending", &BossStateScript::bossending);
      });
}
