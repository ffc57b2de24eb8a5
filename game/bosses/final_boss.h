#pragma once
// BossEnd: the final boss, a flying body driven by the states of its animator. It keeps three
// circle probes (ceiling, floor, wall) up to date every frame and holds the movement of each
// state: the idle bounce between floor and ceiling that turns at walls, the same path at attack
// speed with an impact effect at every bounce and turn, and the charge that aims once at where
// the character is and slams into a floor or a wall. RandomStatePicker, an animation event of
// the idle state, chooses the next attack.
//
// The state scripts LastIdle, Lastatack and AttackPlayer each call one of the three behaviours
// every frame while their state is active; they find the BossEnd of the object tagged
// "LastBoss" when their state is entered.
//
// Looked up at initialisation: player (tag "Player"), enemyRB (own body), enemyAnim (own
// animator).

#include <array>
#include <string_view>

#include "engine/anim/state_script.h"
#include "engine/base/math.h"
#include "engine/object/component.h"
#include "engine/object/field_types.h"
#include "engine/object/handle.h"
#include "engine/object/registry.h"

namespace engine {
class Animator;
class Body;
}  // namespace engine

class BossEnd : public engine::Script {
 public:
  // Sets the trigger "AttackPlayer" or "AttackUpNDown", one chance in two each.
  void RandomStatePicker();
  // One frame of each state's movement.
  void IdelState();
  void AttackUpNDownState();
  void AttackPlayerState();
  // Turns about: facing, the horizontal parts of both directions, and half a turn about y.
  void Flip();
  // Flip when the character is on the other side of the way the boss faces.
  void FlipTowardsPlayer();
  // Reverses the vertical sense and the vertical parts of both directions.
  void ChangeDirection();

  void on_init() override;
  void on_frame() override;
  static void describe(engine::ClassBuilder<BossEnd>& c);

  float idelMovementSpeed = 0;  // units per second
  engine::Vec2 idelMovementDirection;
  float attackMovementSpeed = 0;
  engine::Vec2 attackMovementDirection;
  float attackPlayerSpeed = 0;
  engine::ObjectRef player;
  engine::ObjectRef goundCheckUp, goundCheckDown, goundCheckWall;
  float groundCheckRadius = 0;  // units, all three probes
  engine::LayerMask groundLayer;
  bool isTouchingUp = false, isTouchingDown = false, isTouchingWall = false;
  bool hasPlayerPositon = false;
  engine::Vec2 playerPosition;  // unit direction of the charge
  bool facingLeft = true;
  bool goingUp = true;
  engine::Ref<engine::Body> enemyRB;
  engine::Ref<engine::Animator> enemyAnim;
  engine::TemplateRef impactEfect;

 private:
  // The shared bounce: true when it reversed.
  bool bounce();
  void set_velocity(engine::Vec2 v);
  void impact();
};

// The three state scripts: one class, each member calling its own behaviour.
struct BossStateRow {
  std::string_view class_name;
  void (BossEnd::*behaviour)();
};

inline constexpr auto kBossStateRows = std::to_array<BossStateRow>({
    {"LastIdle", &BossEnd::IdelState},
    {"Lastatack", &BossEnd::AttackUpNDownState},
    {"AttackPlayer", &BossEnd::AttackPlayerState},
});

class BossStateScript : public engine::StateScript {
 public:
  explicit BossStateScript(const BossStateRow& row) : row_(row) {}

  void on_state_enter(engine::Animator& animator) override;
  void on_state_update(engine::Animator& animator) override;
  static void register_rows(engine::Registry& registry);

  engine::Ref<BossEnd> bossending;

 private:
  const BossStateRow& row_;
};
