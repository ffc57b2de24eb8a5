#pragma once
// Arrows and single shots.
//
// The arrow shooters (two classes, one behaviour told apart by a row) send an arrow every
// arrowDealy seconds while the character stands in their trigger zone, the first one at once;
// `enemyarrow` forgets the character when it dies (it must come in again after its respawn)
// and draws its arrows the other way round from `enemyArrowright1`. An arrow (ArrowRange) holds
// its velocity every physics step; EnemyArowDestroj ends it on the character, hurting and
// knocking back; a miss flies on. enemyArrowRight is a shot that heads for the character's
// side and ends, with its effect, on its first trigger contact of any kind; it does no damage.
//
// Looked up at initialisation: enemyarrow's dead (the player health, by type), ArrowRange's and
// enemyArrowRight's rb (own body), enemyArrowRight's player (by type).

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/base/math.h"
#include "engine/object/component.h"
#include "engine/object/field_types.h"
#include "engine/object/handle.h"
#include "engine/object/registry.h"

namespace engine {
class Body;
}
class PlayerHealth;
class PlayerController;

// One arrow shooter: class name; whether it clears shoot at initialisation and stops on the
// character's death; the drawn rotation (degrees about z) of an arrow when fromLeft is true and
// when it is false.
struct ArrowShooterRow {
  std::string_view class_name;
  bool forgets_the_dead;
  float turn_from_left;
  float turn_otherwise;
};

inline constexpr auto kArrowShooterRows = std::to_array<ArrowShooterRow>({
    {"enemyarrow", true, 180, 0},
    {"enemyArrowright1", false, 0, 180},
});

class ArrowShooter : public engine::Script {
 public:
  explicit ArrowShooter(const ArrowShooterRow& row) : row_(row) {}

  void on_init() override;
  void on_frame() override;
  void on_trigger_enter(const engine::Contact& contact) override;
  void on_trigger_exit(const engine::Contact& contact) override;
  static void register_rows(engine::Registry& registry);

  engine::TemplateRef arrowPrefab;
  float arrowspeed = 0;  // units per second; the sign gives the way
  float time = 0;        // game time after which the next arrow may leave
  float arrowDealy = 0;  // seconds between arrows
  bool fromLeft = false;
  bool shoot = false;  // the character is in the zone
  engine::Vec2 dir2;
  engine::Ref<PlayerHealth> dead;

 private:
  const ArrowShooterRow& row_;
};

class ArrowRange : public engine::Script {
 public:
  void on_init() override;
  void on_physics_step() override;
  static void describe(engine::ClassBuilder<ArrowRange>& c);

  engine::Ref<engine::Body> rb;
  engine::Vec2 dir{-10, 0};  // units per second
};

class EnemyArowDestroj : public engine::Script {
 public:
  void on_trigger_enter(const engine::Contact& contact) override;
  static void describe(engine::ClassBuilder<EnemyArowDestroj>& c);

  int32_t damageToGive = 0;
  engine::TemplateRef playerEfect;
};

class enemyArrowRight : public engine::Script {
 public:
  void on_init() override;
  void on_frame() override;
  void on_trigger_enter(const engine::Contact& contact) override;
  static void describe(engine::ClassBuilder<enemyArrowRight>& c);

  engine::Ref<engine::Body> rb;
  float speed = 0;  // units per second
  engine::Ref<PlayerController> player;
  engine::TemplateRef impactEfect;
};
