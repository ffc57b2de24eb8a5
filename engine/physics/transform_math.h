#pragma once
// Internal: 2D transform helpers shared by the physics room. Physics works in the xy plane with
// rotations about z; objects keep full 3D transforms, of which only that part is read.

#include <cstdint>

#include "engine/base/math.h"

namespace engine {

class Object;

// p -> M p + t, with M = [a b; c d]. Shapes are placed in their body's frame with it, so that
// scale, mirroring and the offsets of child objects all reach Box2D.
struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  Vec2 apply(Vec2 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
  float det() const { return a * d - b * c; }
  friend bool operator==(const Affine2&, const Affine2&) = default;
};

// outer after inner.
Affine2 compose(const Affine2& outer, const Affine2& inner);

// Rotation about z in radians, in (-pi, pi] (the same angle as Quat::angle_z, in radians).
float angle_of(Quat q);
Quat quat_about_z_rad(float radians);

// An object's world position (xy) and angle about z (radians).
struct Pose2 {
  float x = 0, y = 0, angle = 0;
};
Pose2 world_pose(const Object& o);

// Changes whenever the object's or an ancestor's local transform changes or the chain of
// parents changes; a cheap stand-in for comparing world transforms every step.
uint64_t transform_stamp(const Object& o);
// The same for the objects from o up to, but not including, top (an ancestor of o, or o
// itself: then it is always 0): changes when o moves against top.
uint64_t transform_stamp_below(const Object& o, const Object& top);
// Changes only when the chain of parents changes.
uint64_t parent_chain_id(const Object& o);

// Where the shapes of a collider on `o` go in the frame of `frame_object` (its body's object, or
// `o` itself for colliders of the static world): the local transforms between them, then the
// frame object's world scale (Box2D bodies carry no scale).
Affine2 shape_frame(const Object& o, const Object& frame_object);

// Difference of two angles in radians, wrapped into [-pi, pi].
float angle_difference(float a, float b);

}  // namespace engine
