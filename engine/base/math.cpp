/*
 * Builds, combines and applies rotations held as unit quaternions. from_euler and euler must use
 * the same axis order, or angles would not survive a round trip.
 */
#include "engine/base/math.h"

namespace engine {

// The order of the operands matters: a * b rotates by b first, then by a.
Quat operator*(Quat a, Quat b) {
  return {
      a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z, a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
      a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x, a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w};
}

static Quat axis_angle(float ax, float ay, float az, float degrees) {
  // Quaternions use half the angle: about_z(90) gives w and z of about 0.707.
  float h = degrees * kDegToRad * 0.5f;
  float s = std::sin(h);
  return {std::cos(h), ax * s, ay * s, az * s};
}

Quat Quat::about_z(float degrees) {
  return axis_angle(0, 0, 1, degrees);
}

Quat Quat::from_euler(Vec3 d) {
  // y * x * z: z is applied first, matching euler() below.
  return axis_angle(0, 1, 0, d.y) * axis_angle(1, 0, 0, d.x) * axis_angle(0, 0, 1, d.z);
}

static float wrap360(float deg) {
  float r = std::fmod(deg, 360.0f);
  if (r < 0) r += 360.0f;
  // Adding 360 to a tiny negative remainder can round to exactly 360, which has to become 0 to
  // stay in range.
  if (r >= 360.0f) r -= 360.0f;
  return r;
}

Vec3 Quat::euler() const {
  // Inverse of from_euler (y * x * z order).
  float sinx = 2.0f * (w * x - y * z);
  // Rounding can push the sine just past 1 or -1, where asin returns NaN.
  sinx = std::fmax(-1.0f, std::fmin(1.0f, sinx));
  float ex = std::asin(sinx);
  float ey = std::atan2(2.0f * (w * y + x * z), 1.0f - 2.0f * (x * x + y * y));
  float ez = std::atan2(2.0f * (w * z + x * y), 1.0f - 2.0f * (x * x + z * z));
  return {wrap360(ex / kDegToRad), wrap360(ey / kDegToRad), wrap360(ez / kDegToRad)};
}

float Quat::angle_z() const {
  // 270 becomes -90, while 180 stays 180.
  float a = euler().z;
  return a > 180.0f ? a - 360.0f : a;
}

Vec3 Quat::rotate(Vec3 v) const {
  // v' = v + 2w(q x v) + 2(q x (q x v))
  float tx = 2.0f * (y * v.z - z * v.y);
  // tx, ty and tz hold 2(q x v), which both terms of the formula share. The formula holds for unit
  // quaternions only.
  float ty = 2.0f * (z * v.x - x * v.z);
  float tz = 2.0f * (x * v.y - y * v.x);
  return {v.x + w * tx + (y * tz - z * ty), v.y + w * ty + (z * tx - x * tz),
          v.z + w * tz + (x * ty - y * tx)};
}

}  // namespace engine
