#pragma once
// Internal: makes Box2D fixtures from a collider's shapes, placed in its host body's frame.

#include <box2d/box2d.h>

#include <vector>

#include "engine/physics/collider.h"

namespace engine {

class FixtureBuilder : public ShapeSink {
 public:
  // frame: from the collider object's local coordinates to the host body's frame.
  FixtureBuilder(Collider& collider, b2Body& host, const Affine2& frame);

  void polygon(const Vec2* points, int count) override;
  void circle(Vec2 center, float radius) override;
  void edge(Vec2 a, Vec2 b) override;

 private:
  // Whether Box2D can hold this world point; logs the collider when not.
  bool fits(b2Vec2 v) const;
  void add(const b2Shape& shape);

  Collider& collider_;
  b2Body& host_;
  Affine2 frame_;
  b2FixtureDef def_;
};

}  // namespace engine
