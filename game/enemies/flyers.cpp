/*
 * Moves flyers by setting their position directly, not through a body. EnemyFLy decides anew each
 * frame whether to approach the character and which way to look. EagleFly carries its flight in
 * tempPosition between physics steps, so on_init must set the start first.
 */
#include "game/enemies/flyers.h"

#include <cmath>

#include "engine/object/object.h"
#include "engine/physics/body.h"
#include "engine/physics/queries.h"
#include "engine/scene/world.h"
#include "game/core/motion.h"
#include "game/player/player_controller.h"

void EnemyFLy::on_init() {
  player = world().find<PlayerController>();
}

void EnemyFLy::on_frame() {
  const engine::Vec3 here = object().position();
  // True once a collider on playerLayer overlaps the circle, even if the character's own position
  // is still outside it.
  playerinRange = engine::overlap_circle(world(), here.xy(), playerRange, playerLayer);
  PlayerController* p = player.get();
  if (!p) return;
  const engine::Vec3 target = p->object().position();
  if (playerinRange) {
    object().set_position(move_towards(here, target, Speed * world().clock().delta()));
  }
  const engine::Vec3 facing{target.x < object().position().x ? 1.0f : -1.0f, 1, 1};
  if (object().local_scale() != facing) object().set_local_scale(facing);
}

void EnemyFLy::describe(engine::ClassBuilder<EnemyFLy>& c) {
  c.state("player", &EnemyFLy::player)
      .field("playerRange", &EnemyFLy::playerRange)
      .field("Speed", &EnemyFLy::Speed)
      .field("playerLayer", &EnemyFLy::playerLayer)
      .state("playerinRange", &EnemyFLy::playerinRange)
      .state("rb", &EnemyFLy::rb);
}

void EagleFly::on_init() {
  startPosition = tempPosition = object().position();
}

void EagleFly::on_physics_step() {
  tempPosition.x += horizonalSpeed;
  const auto t = static_cast<float>(world().clock().real_time());
  // Worked out from startPosition.y instead of added up, so the height cannot drift: starting at 5
  // with aplitude 2, it stays between 3 and 7.
  tempPosition.y = std::sin(t * verticalSpeed) * aplitude + startPosition.y;
  object().set_position({tempPosition.x, tempPosition.y, object().position().z});
}

void EagleFly::describe(engine::ClassBuilder<EagleFly>& c) {
  c.field("horizonalSpeed", &EagleFly::horizonalSpeed)
      .field("verticalSpeed", &EagleFly::verticalSpeed)
      .field("aplitude", &EagleFly::aplitude)
      .state("startPosition", &EagleFly::startPosition)
      .state("tempPosition", &EagleFly::tempPosition);
}
