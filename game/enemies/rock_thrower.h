#pragma once
// Rock throwers: two classes with one behaviour, each pairing a burst with a walker (the first
// of their classes in the scene). The character coming into the thrower's zone starts the
// fans at once (then one after every pause) and stops the walker's patrol steps, which leaves
// its body at its last velocity; while the character stays the walker stays stopped. The
// character leaving stops the fans; anything leaving puts the walker's patrol back on, 0.1 s
// later and every 0.1 s. The controller's "Shoot" (or "Shoot2") shows the throw.
//
// rockhurt: a zone that hurts and knocks back the character that enters it.

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/object/component.h"
#include "engine/object/handle.h"
#include "engine/object/registry.h"

namespace engine {
class Animator;
}
class GroundWalker;
class RadialBurst;

// One member: class name, the burst's and the walker's field and class names, and the
// animation parameter of the throw.
struct RockThrowerRow {
  std::string_view class_name;
  std::string_view burst_field, burst_class;
  std::string_view walker_field, walker_class;
  std::string_view shoot_parameter;
};

inline constexpr auto kRockThrowerRows = std::to_array<RockThrowerRow>({
    {"rockenemy", "rock", "firerock", "patrol", "rockwalk", "Shoot"},
    {"rockenemy2", "rock2", "firerock2", "patrol2", "rockwalk2", "Shoot2"},
});

class RockThrower : public engine::Script {
 public:
  explicit RockThrower(const RockThrowerRow& row) : row_(row) {}

  void on_init() override;
  void on_trigger_enter(const engine::Contact& contact) override;
  void on_trigger_stay(const engine::Contact& contact) override;
  void on_trigger_exit(const engine::Contact& contact) override;
  static void register_rows(engine::Registry& registry);

  engine::Ref<RadialBurst> burst;
  engine::Ref<GroundWalker> walker;
  engine::Ref<engine::Animator> anim;

 private:
  void show_throw(bool on);
  void stop_walking();

  const RockThrowerRow& row_;
};

class rockhurt : public engine::Script {
 public:
  void on_trigger_enter(const engine::Contact& contact) override;
  static void describe(engine::ClassBuilder<rockhurt>& c);

  int32_t damageToGive = 0;
};
