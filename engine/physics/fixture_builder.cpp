#include "engine/physics/fixture_builder.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/base/log.h"
#include "engine/object/object.h"

namespace engine {

FixtureBuilder::FixtureBuilder(Collider& c, b2Body& host, const Affine2& frame)
    : collider_(c), host_(host), frame_(frame) {
  def_.density = c.density_;
  def_.friction = c.friction_;
  def_.restitution = c.bounciness_;
  def_.isSensor = c.is_trigger_;
  def_.userData.pointer = reinterpret_cast<uintptr_t>(&c);
  // The contact book filters by layer itself, so Box2D's filter carries what the book and the
  // queries read without visiting the collider: the group slot the layer, the category and mask
  // slots the collider's serial.
  def_.filter.groupIndex = static_cast<int16>(c.layer_);
  def_.filter.categoryBits = static_cast<uint16>(c.serial_ & 0xffffu);
  def_.filter.maskBits = static_cast<uint16>(c.serial_ >> 16);
}

namespace {

// Box2D asserts on coordinates it cannot represent. The loader keeps a shape's own numbers in
// reach, but the object's scale and place can still carry it out.
bool representable(b2Vec2 v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::fabs(v.x) < kMaxShapeExtent &&
         std::fabs(v.y) < kMaxShapeExtent;
}

}  // namespace

bool FixtureBuilder::fits(b2Vec2 v) const {
  if (representable(v)) return true;
  log_line(collider_.object().name() + ": " + std::string(collider_.class_name()) +
           ": shape reaches beyond a million units; left out");
  return false;
}

void FixtureBuilder::add(const b2Shape& shape) {
  def_.shape = &shape;
  collider_.fixtures_.push_back(host_.CreateFixture(&def_));
}

void FixtureBuilder::polygon(const Vec2* points, int count) {
  if (count < 3 || count > b2_maxPolygonVertices) return;
  b2Vec2 v[b2_maxPolygonVertices];
  int n = 0;
  // Box2D welds points closer than half a slop and refuses what is left if it is too thin, so
  // shapes scaled down to nothing are skipped here instead.
  const float weld = 0.5f * b2_linearSlop;
  for (int i = 0; i < count; ++i) {
    Vec2 p = frame_.apply(points[i]);
    b2Vec2 q{p.x, p.y};
    if (!fits(q)) return;
    bool unique = true;
    for (int j = 0; j < n && unique; ++j) unique = b2DistanceSquared(q, v[j]) > weld * weld;
    if (unique) v[n++] = q;
  }
  if (n < 3) return;
  float area2 = 0;
  for (int i = 0; i < n; ++i) area2 += b2Cross(v[i], v[(i + 1) % n]);
  if (std::fabs(area2) < 4.0f * b2_linearSlop * b2_linearSlop) return;
  b2PolygonShape s;
  s.Set(v, n);
  add(s);
}

void FixtureBuilder::circle(Vec2 center, float radius) {
  float sx = std::sqrt(frame_.a * frame_.a + frame_.c * frame_.c);
  float sy = std::sqrt(frame_.b * frame_.b + frame_.d * frame_.d);
  float r = radius * std::max(sx, sy);
  if (!(r > b2_linearSlop)) return;
  b2CircleShape s;
  Vec2 c = frame_.apply(center);
  if (!fits({c.x + r, c.y + r}) || !fits({c.x - r, c.y - r})) return;
  s.m_p = {c.x, c.y};
  s.m_radius = r;
  add(s);
}

void FixtureBuilder::edge(Vec2 a, Vec2 b) {
  Vec2 p = frame_.apply(a), q = frame_.apply(b);
  b2Vec2 v1{p.x, p.y}, v2{q.x, q.y};
  if (!fits(v1) || !fits(v2)) return;
  if (b2DistanceSquared(v1, v2) <= b2_linearSlop * b2_linearSlop) return;
  b2EdgeShape s;
  s.SetTwoSided(v1, v2);
  add(s);
}

}  // namespace engine
