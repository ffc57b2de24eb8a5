/*
 * Moves a patroller by keeping a base position that sweeps between two bounds and writing the
 * object's position as that base plus a sine offset. Each frame settles the facing from the base
 * first, then steps the base that way. Base and scale are copied from the object once, at
 * initialisation, and the copies overwrite the object's own every frame, so a position or scale
 * set on the object from elsewhere is lost.
 */
#include "game/enemies/sine_patrol.h"

#include <cmath>

#include "engine/object/object.h"
#include "engine/scene/world.h"

void SinePatrol::on_init() {
  pos = object().position();
  localScale = object().local_scale();
}

void SinePatrol::on_frame() {
  CheckWhereToFace();
  if (facingRight)
    MoveRight();
  else
    MoveLeft();
}

void SinePatrol::CheckWhereToFace() {
  if (pos.x < row_.left_turn)
    facingRight = true;
  else if (pos.x > row_.right_turn)
    facingRight = false;
  // The two sides are equal just when the sign contradicts the facing: scale x -2 with facingRight
  // true flips to 2, and the next frame leaves it alone.
  if ((localScale.x < 0) == facingRight) localScale.x = -localScale.x;
  object().set_local_scale(localScale);
}

void SinePatrol::MoveRight() {
  move(1);
}

void SinePatrol::MoveLeft() {
  move(-1);
}

void SinePatrol::move(float sign) {
  // Only the sweep accumulates in pos. Storing the bob there too would add up the offsets and
  // disturb the bounds test.
  pos = pos + object().right() * (sign * moveSpeed * world().clock().delta());
  const float bob = std::sin(static_cast<float>(world().clock().time()) * frequency) * magnitude;
  object().set_position(pos + object().up() * bob);
}

void SinePatrol::register_rows(engine::Registry& registry) {
  registry.add_family<SinePatrol>(kSinePatrolRows,
                                  [](engine::ClassBuilder<SinePatrol>& c, const SinePatrolRow&) {
                                    c.field("moveSpeed", &SinePatrol::moveSpeed)
                                        .field("frequency", &SinePatrol::frequency)
                                        .field("magnitude", &SinePatrol::magnitude)
                                        .state("facingRight", &SinePatrol::facingRight)
                                        .state("pos", &SinePatrol::pos)
                                        .state("localScale", &SinePatrol::localScale)
                                        .method("CheckWhereToFace", &SinePatrol::CheckWhereToFace)
                                        .method("MoveRight", &SinePatrol::MoveRight)
                                        .method("MoveLeft", &SinePatrol::MoveLeft);
                                  });
}
