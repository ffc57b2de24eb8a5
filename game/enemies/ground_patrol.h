#pragma once
// Walking a platform: every step feels for a wall ahead and for ground ahead with two circle
// probes, turns when it meets a wall or runs out of ground (both at once still turn once), then
// faces its way and walks at movespeed while gravity keeps the vertical speed. The art faces
// left; facing right mirrors the object, and with it the two probe points (children placed
// ahead of the walker, taken as offsets on it: see ProbePoint), which so always lie in front.
//
// GroundPatrol holds the fields and the step; the walkers (below) and the boss patrol differ in
// when the step runs and in how facing scales the object.

#include <array>
#include <string_view>

#include "engine/base/math.h"
#include "engine/object/component.h"
#include "engine/object/handle.h"
#include "engine/object/registry.h"
#include "game/enemies/probe.h"

namespace engine {
class Body;
}

class GroundPatrol : public engine::Script {
 public:
  // Probes, turns, faces and sets the velocity once.
  void patrol_step();

  float movespeed = 0;  // units per second
  bool moveRight = false;
  engine::ObjectRef wallChek;
  float wallChekRadius = 0;  // units, both probes
  engine::LayerMask wallisGround;
  bool hittingWall = false;
  bool atEdgel = false;  // true while there is ground ahead
  engine::ObjectRef edgeChek;
  engine::Ref<engine::Body> rb;

 protected:
  // Mirrors the object for the direction of travel.
  virtual void face(bool right);

  // The fields every patrol has, in their data order.
  template <class T>
  static void describe_patrol(engine::ClassBuilder<T>& c) {
    c.template field<float>("movespeed", &GroundPatrol::movespeed)
        .template field<bool>("moveRight", &GroundPatrol::moveRight)
        .template field<engine::ObjectRef>("wallChek", &GroundPatrol::wallChek)
        .template field<float>("wallChekRadius", &GroundPatrol::wallChekRadius)
        .template field<engine::LayerMask>("wallisGround", &GroundPatrol::wallisGround)
        .template state<bool>("hittingWall", &GroundPatrol::hittingWall)
        .template state<bool>("atEdgel", &GroundPatrol::atEdgel)
        .template field<engine::ObjectRef>("edgeChek", &GroundPatrol::edgeChek);
  }

 private:
  ProbePoint wall_point_;
  ProbePoint edge_point_;
  bool points_taken_ = false;
};

// One walker of the family: its class name, and whether it steps every frame or in Wallking,
// a repeating call every kWallkingPeriod seconds (between calls the body keeps its last
// velocity, so it may overrun an edge or press on a wall for that long before it turns).
struct WalkerKind {
  std::string_view class_name;
  bool every_frame;
};

inline constexpr auto kWalkerKinds = std::to_array<WalkerKind>({
    {"EnemyPatrol", true},
    {"rockwalk", false},
    {"rockwalk2", false},
});

class GroundWalker : public GroundPatrol {
 public:
  static constexpr float kWallkingPeriod = 0.1f;  // seconds of game time, first call included

  explicit GroundWalker(const WalkerKind& kind) : kind_(kind) {}

  void on_init() override;
  void on_frame() override;
  // The step of the slower walkers, on their repeating call.
  void Wallking() { patrol_step(); }

  // Registers every member of the family.
  static void register_kinds(engine::Registry& registry);

 private:
  const WalkerKind& kind_;
};
