#pragma once
// Sine patrols: twenty classes with one behaviour (the bats, the lava birds, the desert flyer,
// and the skull boss's flight). Each sweeps left and right between two fixed world x positions
// of its class, along its own right axis, and bobs along its own up axis on a sine of the game
// time, so every patroller bobs in step. The bounds test the base position without the bob,
// strictly: a patroller exactly at a bound keeps its way. The art faces right at positive
// scale; only the sign of the scale's x changes.

#include <array>
#include <string_view>

#include "engine/base/math.h"
#include "engine/object/component.h"
#include "engine/object/registry.h"

// One member: its class name and its bounds (world x): it turns right when its base x is below
// left_turn, left when above right_turn.
struct SinePatrolRow {
  std::string_view class_name;
  float left_turn;
  float right_turn;
};

inline constexpr auto kSinePatrolRows = std::to_array<SinePatrolRow>({
    {"batpatrol", 80.42f, 97.52f},    {"batscript", 65.18f, 77.66f},
    {"battwo", 16.23f, 29.65f},       {"batthree", 0.84f, 12.34f},
    {"batfour", 75.69f, 92.67f},      {"batfive", 135.03f, 151.67f},
    {"batsix", 118.1f, 131.3f},       {"batseven", 169.38f, 179.84f},
    {"bateight", 185.67f, 199.4f},    {"batnine", 189.58f, 201.4f},
    {"batten", 134.86f, 155.72f},     {"bateleven", 163.06f, 170.86f},
    {"battwelw", 203.01f, 215.87f},   {"LavalBird", 42.11f, 56.56f},
    {"LavalBird2", 78.5f, 95.82f},    {"LavaBird3", 85.55f, 102.78f},
    {"LavalBird4", 124.61f, 139.27f}, {"LavaBird5", 194.14f, 206.08f},
    {"desertfly", 128.23f, 141.07f},  {"ScullBossPatrol", -13.78f, 2.09f},  // the skull boss
});

class SinePatrol : public engine::Script {
 public:
  explicit SinePatrol(const SinePatrolRow& row) : row_(row) {}
  const SinePatrolRow& row() const { return row_; }

  // Turns at the bounds and applies the facing to the scale.
  void CheckWhereToFace();
  // The base position moves along the own right axis, then the bob is added.
  void MoveRight();
  void MoveLeft();

  void on_init() override;
  void on_frame() override;
  static void register_rows(engine::Registry& registry);

  float moveSpeed = 5;    // units per second
  float frequency = 20;   // radians per second of game time
  float magnitude = 0.5;  // units
  bool facingRight = true;
  engine::Vec3 pos;         // the sweep without the bob
  engine::Vec3 localScale;  // kept by the patrol

 private:
  void move(float sign);

  const SinePatrolRow& row_;
};
