#include "engine/physics/transform_math.h"

#include <cmath>

#include "engine/object/object.h"

namespace engine {

Affine2 compose(const Affine2& o, const Affine2& i) {
  return {o.a * i.a + o.b * i.c, o.a * i.b + o.b * i.d,          o.c * i.a + o.d * i.c,
          o.c * i.b + o.d * i.d, o.a * i.tx + o.b * i.ty + o.tx, o.c * i.tx + o.d * i.ty + o.ty};
}

float angle_of(Quat q) {
  return std::atan2(2.0f * (q.w * q.z + q.x * q.y), 1.0f - 2.0f * (q.x * q.x + q.z * q.z));
}

Quat quat_about_z_rad(float radians) {
  float h = radians * 0.5f;
  return {std::cos(h), 0, 0, std::sin(h)};
}

Pose2 world_pose(const Object& o) {
  Vec3 p = o.position();
  return {p.x, p.y, angle_of(o.rotation())};
}

static uint64_t mix(uint64_t h) {
  // splitmix64 finaliser: spreads every input bit over the result.
  h ^= h >> 30;
  h *= 0xbf58476d1ce4e5b9ull;
  h ^= h >> 27;
  h *= 0x94d049bb133111ebull;
  return h ^ (h >> 31);
}

// Only the versions are mixed, which lie in the objects' first lines with their parents: a new
// parent bumps the version of the object that took it, so the chain needs no names of its own.
uint64_t transform_stamp(const Object& o) {
  // Most objects with physics are roots, and this runs for each of them every step.
  if (!o.parent()) return o.transform_version();
  uint64_t h = 0;
  for (const Object* p = &o; p; p = p->parent()) h = mix(h + p->transform_version());
  return h;
}

uint64_t transform_stamp_below(const Object& o, const Object& top) {
  uint64_t h = 0;
  for (const Object* p = &o; p && p != &top; p = p->parent()) h = mix(h + p->transform_version());
  return h;
}

uint64_t parent_chain_id(const Object& o) {
  uint64_t h = 0;
  for (const Object* p = &o; p; p = p->parent())
    h = mix(h + (static_cast<uint64_t>(p->handle().generation) << 32) + p->handle().index);
  return h;
}

static Affine2 local_affine(const Object& o) {
  Vec3 t = o.local_position();
  Vec3 s = o.local_scale();
  float a = angle_of(o.local_rotation());
  float c = std::cos(a), sn = std::sin(a);
  return {c * s.x, -sn * s.y, sn * s.x, c * s.y, t.x, t.y};
}

Affine2 shape_frame(const Object& o, const Object& frame_object) {
  Affine2 m;
  // Each parent goes on the outside of what is gathered so far. When o is the frame object itself,
  // m stays the identity and just the scale below applies.
  for (const Object* x = &o; x && x != &frame_object; x = x->parent())
    m = compose(local_affine(*x), m);
  Vec3 s = frame_object.world_scale();
  return compose({s.x, 0, 0, s.y, 0, 0}, m);
}

float angle_difference(float a, float b) {
  // 3 and -3 differ by 6, which wraps to about -0.28, the short way round.
  return std::remainder(a - b, 6.28318530717958647692f);
}

}  // namespace engine
