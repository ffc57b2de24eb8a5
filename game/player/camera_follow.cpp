/*
 * Moves a camera after the player in one of two ways: eased in physics steps towards a goal within
 * optional limits, or placed directly in frames. Both look up their target in on_init, do nothing
 * while it is empty and leave the camera's z as it was. The eased way keeps its speed in velocity
 * between steps, so smooth_damp continues the motion instead of starting from rest each time.
 */
#include "game/player/camera_follow.h"

#include "engine/object/object.h"
#include "engine/scene/world.h"
#include "game/player/player_controller.h"

namespace {

// A limit counts when its flag is on: with 0 and 10 both on, 12 gives 10 and -3 gives 0; with the
// upper one off, 12 passes unchanged.
float limited(float v, bool min_on, float min_v, bool max_on, float max_v) {
  if (min_on && v < min_v) return min_v;
  if (max_on && v > max_v) return max_v;
  return v;
}

}  // namespace

engine::Vec3 smooth_damp(engine::Vec3 current, engine::Vec3 target, engine::Vec3& velocity,
                         float smooth_time, float dt) {
  // The floor keeps the division below from meeting zero.
  if (smooth_time < 0.0001f) smooth_time = 0.0001f;
  const float omega = 2.0f / smooth_time;
  const float x = omega * dt;
  // A close fit of exp(-x) that stays stable for any step.
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const engine::Vec3 change = current - target;
  // From rest, with smooth_time 0.15 and dt 0.02, omega is about 13.3 and decay about 0.77, so a
  // gap of 1 closes by about 0.03 in the first step and velocity rises to about 2.7.
  const engine::Vec3 temp = (velocity + change * omega) * dt;
  velocity = (velocity - temp * omega) * decay;
  engine::Vec3 out = target + (change + temp) * decay;
  // Past the target: stop on it rather than swing back.
  const engine::Vec3 to_target = target - current, past = out - target;
  // A positive dot product means out lies beyond the target along the way from current. Clearing
  // velocity as well makes the next step start from rest.
  if (to_target.x * past.x + to_target.y * past.y + to_target.z * past.z > 0) {
    out = target;
    velocity = {};
  }
  return out;
}

void Camera_mowe::on_init() {
  target = world().find_object("player");
}

void Camera_mowe::on_physics_step() {
  if (!target) return;
  const engine::Vec3 t = target->position();
  const engine::Vec3 own = object().position();
  // The limits bound the goal, not the camera itself, so a camera outside them eases back in
  // instead of jumping.
  const engine::Vec3 goal{limited(t.x, XMinEnabled, XMinValue, XMaxEnabled, XMaxValue),
                          limited(t.y, YMinEnabled, YMinValue, YMaxEnabled, YMaxValue), own.z};
  object().set_position(
      smooth_damp(own, goal, velocity, smoothTime, world().clock().physics_delta()));
}

void Camera_mowe::describe(engine::ClassBuilder<Camera_mowe>& c) {
  c.state("target", &Camera_mowe::target)
      .state("velocity", &Camera_mowe::velocity)
      .field("smoothTime", &Camera_mowe::smoothTime)
      .field("YMaxEnabled", &Camera_mowe::YMaxEnabled)
      .field("YMaxValue", &Camera_mowe::YMaxValue)
      .field("YMinEnabled", &Camera_mowe::YMinEnabled)
      .field("YMinValue", &Camera_mowe::YMinValue)
      .field("XMaxEnabled", &Camera_mowe::XMaxEnabled)
      .field("XMaxValue", &Camera_mowe::XMaxValue)
      .field("XMinEnabled", &Camera_mowe::XMinEnabled)
      .field("XMinValue", &Camera_mowe::XMinValue);
}

void CameraControl::on_init() {
  player = world().find<PlayerController>();
  isFoloming = true;
}

void CameraControl::on_frame() {
  if (!isFoloming) return;
  PlayerController* p = player.get();
  if (!p) return;
  const engine::Vec3 at = p->object().position();
  object().set_position({at.x + xOffset, at.y + yOffset, object().position().z});
}

void CameraControl::describe(engine::ClassBuilder<CameraControl>& c) {
  c.state("player", &CameraControl::player)
      .state("isFoloming", &CameraControl::isFoloming)
      .field("xOffset", &CameraControl::xOffset)
      .field("yOffset", &CameraControl::yOffset);
}
