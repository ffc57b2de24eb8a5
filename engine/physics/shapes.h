#pragma once
// The plain collider shapes. Sizes are in the object's local units, before its scale.
//
//   BoxCollider      size (width, height; default 1 x 1)
//   CircleCollider   radius (default 0.5; scaled by the larger of |scale x| and |scale y|)
//   PolygonCollider  points (at least 3, in order around the outline; concave outlines are cut
//                    into triangles)
//   EdgeCollider     points (at least 2: a chain of segments that collide on both sides)
//
// Sizes, radii and points lie within a million units (kMaxShapeExtent).

#include <vector>

#include "engine/physics/collider.h"

namespace engine {

class BoxCollider : public Collider {
 public:
  static void describe(ClassBuilder<BoxCollider>& c);
  Vec2 size() const { return size_; }
  void build_shapes(ShapeSink& sink) const override;

 protected:
  void check_shape(FieldCheck& check) const override;

 private:
  Vec2 size_{1, 1};
};

class CircleCollider : public Collider {
 public:
  static void describe(ClassBuilder<CircleCollider>& c);
  float radius() const { return radius_; }
  void build_shapes(ShapeSink& sink) const override;

 protected:
  void check_shape(FieldCheck& check) const override;

 private:
  float radius_ = 0.5f;
};

class PolygonCollider : public Collider {
 public:
  static void describe(ClassBuilder<PolygonCollider>& c);
  const std::vector<Vec2>& points() const { return points_; }
  void build_shapes(ShapeSink& sink) const override;

 protected:
  void check_shape(FieldCheck& check) const override;
  void prepare_shape() override;

 private:
  std::vector<Vec2> points_;
  std::vector<Vec2> convex_parts_;  // triangles (or the whole outline), three points each
  bool convex_ = true;
};

class EdgeCollider : public Collider {
 public:
  static void describe(ClassBuilder<EdgeCollider>& c);
  const std::vector<Vec2>& points() const { return points_; }
  void build_shapes(ShapeSink& sink) const override;

 protected:
  void check_shape(FieldCheck& check) const override;

 private:
  std::vector<Vec2> points_;
};

}  // namespace engine
