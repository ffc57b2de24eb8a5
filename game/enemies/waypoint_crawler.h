#pragma once
// EnemyScool: a crawler that follows a closed loop of waypoints, turning at each one by the
// waypoint's own z rotation. It heads first for the second point (index 1) and after the last
// for the first; with fewer than two points it stays put.

#include <cstdint>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/handle.h"
#include "engine/object/registry.h"

class EnemyScool : public engine::Script {
 public:
  static constexpr float kArrived = 0.1f;  // units: closer than this, the crawler turns

  // One frame of the crawl: towards the current point, and the turn on arrival.
  void Move();
  // Turns by the current point's z rotation and heads for the next point.
  void TakeTurn();
  // The index advance alone (nothing calls it).
  void ChooseNextWaypoint();

  void on_frame() override { Move(); }
  static void describe(engine::ClassBuilder<EnemyScool>& c);

  float moveSpeed = 0;  // units per second
  std::vector<engine::ObjectRef> wayPoints;
  int32_t nextWaypoint = 1;
  float distToPoint = 0;  // units, measured before this frame's move
};
