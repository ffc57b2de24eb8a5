#pragma once
// Aimed shots: two classes with one behaviour. A shot waits, spinning its sawrotation object a
// degree a frame, until it is given a direction; then it flies along it and is removed once it
// leaves the main camera's view. Hitting the character hurts, shows its effect, sounds and
// knocks back; the shot flies on. The skull boss's shot also ends on anything tagged "Ground".

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/base/math.h"
#include "engine/object/component.h"
#include "engine/object/field_types.h"
#include "engine/object/handle.h"
#include "engine/object/registry.h"

// One member: class name, its speed (units per second, set when it is created), and whether
// ground ends it.
struct AimedShotRow {
  std::string_view class_name;
  float speed;
  bool ground_ends_it;
};

inline constexpr auto kAimedShotRows = std::to_array<AimedShotRow>({
    {"NexFire", 3, false},
    {"SculFiz", 6, true},
});

class AimedShot : public engine::Script {
 public:
  explicit AimedShot(const AimedShotRow& row) : row_(row) {}

  // Stores the direction at unit length and lets the shot fly.
  void SetDirection(engine::Vec2 direction);

  void on_create() override;
  void on_frame() override;
  void on_trigger_enter(const engine::Contact& contact) override;
  static void register_rows(engine::Registry& registry);

  float speed = 0;          // units per second
  engine::Vec2 _direction;  // unit
  bool isReady = false;     // flies once true
  int32_t damageToGive = 0;
  engine::ObjectRef player;
  engine::TemplateRef impactEfect;
  engine::ObjectRef sawrotation;  // spins a degree every frame

 private:
  void leave_if_out_of_view();

  const AimedShotRow& row_;
};
