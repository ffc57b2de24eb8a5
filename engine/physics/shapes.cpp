/*
 * Turns the fields of the box, circle, polygon and edge colliders into primitives for a ShapeSink.
 * For each class, check_shape reports unusable values against the field's name, and build_shapes
 * emits the geometry in the object's local units with offset_ already added. Polygons have a step
 * between: prepare_shape caches the convex decomposition that build_shapes reads, so it must run
 * again whenever the points change.
 */
#include "engine/physics/shapes.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/physics/polygon_split.h"

namespace engine {

static std::string vec_text(Vec2 v) {
  return "[" + number_text(v.x) + ", " + number_text(v.y) + "]";
}

// Both comparisons are false for NaN, so it is rejected along with zero, negatives and infinity.
static bool in_reach(float v) {
  return v > 0 && v < kMaxShapeExtent;
}

// --- box ---

void BoxCollider::describe(ClassBuilder<BoxCollider>& c) {
  describe_collider(c);
  c.field("size", &BoxCollider::size_);
}

void BoxCollider::check_shape(FieldCheck& check) const {
  if (!(in_reach(size_.x) && in_reach(size_.y)))
    check.error("size", "expected a width and a height above 0 and below a million, got " +
                            vec_text(size_));
}

// Corners run counter-clockwise from the bottom left: size 2 x 1 at offset (3, 0) gives (2, -0.5),
// (4, -0.5), (4, 0.5), (2, 0.5).
void BoxCollider::build_shapes(ShapeSink& sink) const {
  float hx = size_.x * 0.5f, hy = size_.y * 0.5f;
  Vec2 o = offset_;
  Vec2 corners[4] = {
      {o.x - hx, o.y - hy}, {o.x + hx, o.y - hy}, {o.x + hx, o.y + hy}, {o.x - hx, o.y + hy}};
  sink.polygon(corners, 4);
}

// --- circle ---

void CircleCollider::describe(ClassBuilder<CircleCollider>& c) {
  describe_collider(c);
  c.field("radius", &CircleCollider::radius_);
}

void CircleCollider::check_shape(FieldCheck& check) const {
  if (!in_reach(radius_))
    check.error("radius",
                "expected a radius above 0 and below a million, got " + number_text(radius_));
}

void CircleCollider::build_shapes(ShapeSink& sink) const {
  sink.circle(offset_, radius_);
}

// --- polygon ---

void PolygonCollider::describe(ClassBuilder<PolygonCollider>& c) {
  describe_collider(c);
  c.field("points", &PolygonCollider::points_);
}

// Box2D takes convex outlines of up to 8 points whole; others are cut into triangles.
static bool whole(const std::vector<Vec2>& points) {
  return points.size() <= 8 && is_convex(points);
}

// The tests form one chain, so at most one of them reports, and the area and triangulation tests
// see only outlines that passed the earlier ones. The triangles in parts are discarded; this const
// method only needs to know whether cutting succeeds.
void PolygonCollider::check_shape(FieldCheck& check) const {
  std::vector<Vec2> parts;
  if (points_.size() < 3)
    check.error("points", "expected at least 3 points, got " + std::to_string(points_.size()));
  else if (!check_within_reach(check, "points", points_))
    return;
  else if (std::fabs(twice_signed_area(points_)) < 1e-8f)
    check.error("points", "the outline encloses no area");
  else if (!whole(points_) && !triangulate(points_, parts))
    check.error("points", "the outline crosses itself");
}

void PolygonCollider::prepare_shape() {
  // triangulate appends, so triangles of the previous outline would otherwise survive.
  convex_parts_.clear();
  convex_ = whole(points_);
  if (!convex_) triangulate(points_, convex_parts_);
}

void PolygonCollider::build_shapes(ShapeSink& sink) const {
  if (convex_) {  // at most 8 points: no allocation for the shapes a walker rebuilds as it turns
    Vec2 moved[8];
    // The clamp keeps the copy inside moved even if points_ no longer matches convex_.
    const size_t n = std::min<size_t>(points_.size(), 8);
    for (size_t i = 0; i < n; ++i) moved[i] = points_[i] + offset_;
    sink.polygon(moved, static_cast<int>(n));
    return;
  }
  // Writing i + 2 < size avoids unsigned wrap-around when there are no parts; six points give
  // triangles at 0 and 3.
  for (size_t i = 0; i + 2 < convex_parts_.size(); i += 3) {
    const Vec2 triangle[3] = {convex_parts_[i] + offset_, convex_parts_[i + 1] + offset_,
                              convex_parts_[i + 2] + offset_};
    sink.polygon(triangle, 3);
  }
}

// --- edge chain ---

void EdgeCollider::describe(ClassBuilder<EdgeCollider>& c) {
  describe_collider(c);
  c.field("points", &EdgeCollider::points_);
}

void EdgeCollider::check_shape(FieldCheck& check) const {
  if (points_.size() < 2)
    check.error("points", "expected at least 2 points, got " + std::to_string(points_.size()));
  else
    check_within_reach(check, "points", points_);
}

void EdgeCollider::build_shapes(ShapeSink& sink) const {
  // The chain stays open: four points make three segments, and closing it takes a last point equal
  // to the first.
  for (size_t i = 0; i + 1 < points_.size(); ++i)
    sink.edge(points_[i] + offset_, points_[i + 1] + offset_);
}

}  // namespace engine
