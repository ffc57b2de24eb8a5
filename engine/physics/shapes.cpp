#include "engine/physics/shapes.h"

#include <cmath>
#include <string>

#include "engine/physics/polygon_split.h"

namespace engine {

static std::string vec_text(Vec2 v) {
  return "[" + std::to_string(v.x) + ", " + std::to_string(v.y) + "]";
}

// --- box ---

void BoxCollider::describe(ClassBuilder<BoxCollider>& c) {
  describe_collider(c);
  c.field("size", &BoxCollider::size_);
}

bool BoxCollider::check_shape() {
  if (!(size_.x > 0 && size_.y > 0 && std::isfinite(size_.x) && std::isfinite(size_.y))) {
    report("size", "expected a width and a height above 0, got " + vec_text(size_));
    return false;
  }
  return true;
}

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

bool CircleCollider::check_shape() {
  if (!(radius_ > 0 && std::isfinite(radius_))) {
    report("radius", "expected a radius above 0, got " + std::to_string(radius_));
    return false;
  }
  return true;
}

void CircleCollider::build_shapes(ShapeSink& sink) const {
  sink.circle(offset_, radius_);
}

// --- polygon ---

void PolygonCollider::describe(ClassBuilder<PolygonCollider>& c) {
  describe_collider(c);
  c.field("points", &PolygonCollider::points_);
}

bool PolygonCollider::check_shape() {
  convex_parts_.clear();
  if (points_.size() < 3) {
    report("points", "expected at least 3 points, got " + std::to_string(points_.size()));
    return false;
  }
  if (std::fabs(twice_signed_area(points_)) < 1e-8f) {
    report("points", "the outline encloses no area");
    return false;
  }
  convex_ = points_.size() <= 8 && is_convex(points_);
  if (!convex_ && !triangulate(points_, convex_parts_)) {
    report("points", "the outline crosses itself");
    return false;
  }
  return true;
}

void PolygonCollider::build_shapes(ShapeSink& sink) const {
  std::vector<Vec2> moved;
  const std::vector<Vec2>& src = convex_ ? points_ : convex_parts_;
  moved.reserve(src.size());
  for (Vec2 p : src) moved.push_back(p + offset_);
  if (convex_) {
    sink.polygon(moved.data(), static_cast<int>(moved.size()));
    return;
  }
  for (size_t i = 0; i + 2 < moved.size(); i += 3) sink.polygon(&moved[i], 3);
}

// --- edge chain ---

void EdgeCollider::describe(ClassBuilder<EdgeCollider>& c) {
  describe_collider(c);
  c.field("points", &EdgeCollider::points_);
}

bool EdgeCollider::check_shape() {
  if (points_.size() < 2) {
    report("points", "expected at least 2 points, got " + std::to_string(points_.size()));
    return false;
  }
  return true;
}

void EdgeCollider::build_shapes(ShapeSink& sink) const {
  for (size_t i = 0; i + 1 < points_.size(); ++i)
    sink.edge(points_[i] + offset_, points_[i + 1] + offset_);
}

}  // namespace engine
