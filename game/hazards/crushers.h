#pragma once
// Crushers and falling blocks: level pieces that only move; harm comes from a hurt script of
// game/player/hurt_zones.h where the scene puts one on the same object.
//
// Crusher: slamp, slam3 and slamp2 are this one class built from a row of kCrusherRows. It
// goes down from its starting height to `units` below it at the row's down speed and back up
// at its up speed, for ever, moving along its own axes every frame; the turn is tested after
// the move, so each end is passed by at most one frame's travel. speed is set every frame from
// the row; a value in the scene has no effect.
//
// Brick: a block that drops fallDelay seconds after the character (tagged "Player") bumps into
// it and comes back to where it started, kinematic and still, respawnDelay seconds after the
// drop. Every bump schedules another drop and return; earlier ones stay due. rb2d is the body
// on its own object.

#include <array>
#include <string_view>

#include "engine/base/math.h"
#include "engine/object/component.h"
#include "engine/object/handle.h"
#include "engine/object/registry.h"

namespace engine {
class Body;
}

struct CrusherRow {
  std::string_view class_name;
  float down_speed;  // units per second
  float up_speed;    // units per second
  float units;       // default depth of the travel
};

inline constexpr auto kCrusherRows = std::to_array<CrusherRow>({
    {"slamp", 10, 1, 2.3f},
    {"slam3", 15, 3, 2.7f},
    {"slamp2", 13, 0.7f, 2.3f},
});

class Crusher : public engine::Script {
 public:
  static constexpr engine::Vec3 kDown{0, -1, 0};
  static constexpr engine::Vec3 kUp{0, 1, 0};

  explicit Crusher(const CrusherRow& row) : units(row.units), row_(row) {}

  void on_init() override;
  void on_frame() override;
  static void describe(engine::ClassBuilder<Crusher>& c);

  float speed = 0;
  engine::Vec3 direction;
  float min = 0;
  float max = 0;
  float units;

 private:
  const CrusherRow& row_;
};

class Brick : public engine::Script {
 public:
  void Fall();
  void Respawn();

  void on_init() override;
  void on_collision_begin(const engine::Contact& contact) override;
  static void describe(engine::ClassBuilder<Brick>& c);

  float fallDelay = 1;
  float respawnDelay = 5;
  engine::Ref<engine::Body> rb2d;
  engine::Vec3 start;
};
