/*
 * Walks an object round a list of points, one step a frame. Move measures the distance, steps, and
 * on arrival calls TakeTurn, which turns the object and advances the index for the next frame.
 */
#include "game/enemies/waypoint_crawler.h"

#include <cmath>

#include "engine/object/object.h"
#include "engine/scene/world.h"

namespace {

engine::Object* point_at(const std::vector<engine::ObjectRef>& points, int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= points.size()) return nullptr;
  return points[static_cast<size_t>(index)].get();
}

}  // namespace

void EnemyScool::Move() {
  if (wayPoints.size() < 2) return;
  engine::Object* target = point_at(wayPoints, nextWaypoint);
  if (!target) return;
  const engine::Vec2 here = object().position().xy();
  const engine::Vec2 to = target->position().xy();
  const engine::Vec2 d{to.x - here.x, to.y - here.y};
  distToPoint = std::sqrt(d.x * d.x + d.y * d.y);
  const float step = moveSpeed * world().clock().delta();
  engine::Vec2 next = to;
  // A step that would reach the point lands on it instead of overshooting. The second test matters
  // for a negative step, where a distance of 0 would pass the first and divide by zero.
  if (distToPoint > step && distToPoint > 0)
    next = {here.x + d.x / distToPoint * step, here.y + d.y / distToPoint * step};
  object().set_position({next.x, next.y, 0});
  // The distance dates from before the step: a crawler landing on the point from 0.3 away turns
  // one frame later, when it measures 0.
  if (distToPoint < kArrived) TakeTurn();
}

void EnemyScool::TakeTurn() {
  if (engine::Object* p = point_at(wayPoints, nextWaypoint)) {
    engine::Vec3 e = object().euler();
    // The point's z is added, not copied: a crawler at 90 meeting a point of 90 ends at 180.
    e.z += p->euler().z;
    object().set_euler(e);
  }
  ChooseNextWaypoint();
}

// TakeTurn calls this last, because the turn still needs the old index. With three points the
// index runs 1, 2, 0, 1.
void EnemyScool::ChooseNextWaypoint() {
  ++nextWaypoint;
  if (static_cast<size_t>(nextWaypoint) >= wayPoints.size()) nextWaypoint = 0;
}

void EnemyScool::describe(engine::ClassBuilder<EnemyScool>& c) {
  c.field("moveSpeed", &EnemyScool::moveSpeed)
      .field("wayPoints", &EnemyScool::wayPoints)
      .state("nextWaypoint", &EnemyScool::nextWaypoint)
      .state("distToPoint", &EnemyScool::distToPoint)
      .method("Move", &EnemyScool::Move)
      .method("TakeTurn", &EnemyScool::TakeTurn)
      .method("ChooseNextWaypoint", &EnemyScool::ChooseNextWaypoint);
}
