/*
 * Moves an object to and fro along a straight line from its first local position.
 */
#include "game/sandbox/sandbox_helpers.h"

#include <cmath>

#include "engine/scene/world.h"

void sandboxMover::on_init() {
  start_ = object().local_position();
}

void sandboxMover::on_frame() {
  const float length = std::hypot(travel.x, travel.y);
  // Also keeps the share below from dividing by zero.
  if (length <= 0) return;
  along_ += (outward_ ? speed : -speed) * world().clock().delta();
  // At length 4, a step from 3.9 to 4.05 is cut to 4 and turns the direction.
  if (along_ >= length) along_ = length, outward_ = false;
  if (along_ <= 0) along_ = 0, outward_ = true;
  const float share = along_ / length;
  object().set_local_position({start_.x + travel.x * share, start_.y + travel.y * share, start_.z});
}

void sandboxMover::describe(engine::ClassBuilder<sandboxMover>& c) {
  c.field("travel", &sandboxMover::travel);
  c.field("speed", &sandboxMover::speed);
}
