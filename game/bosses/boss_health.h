#pragma once
// The four boss health classes: one behaviour, told apart by a row of constants. A hit takes hit
// points, starts the boss's own sound source, leaves the hit effect and flashes; once a frame a
// boss at 0 or less plays "Dead", leaves its death effect and goes, and a boss at or below its
// flash level keeps flashing (the frame of death too). The splitting boss leaves two half-size
// copies of itself while it is taller than minSize; two others show one of two attachments,
// chosen at random when they start.

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/object/component.h"
#include "engine/object/field_types.h"
#include "engine/object/handle.h"
#include "engine/object/registry.h"
#include "game/core/hit_points.h"

namespace engine {
class ClipAnimation;
class Object;
}  // namespace engine

// One member: its class name, the tag of the body that apples test, the hit points at or below
// which it flashes every frame, and what it does besides.
struct BossKind {
  std::string_view class_name;
  std::string_view tag;
  int32_t flash_at;
  bool splits;       // bossPrefab, minSize
  bool attachments;  // one, two, RandomStatePicker
  bool fire_rate;    // fireRate, set to 1 at initialisation
};

inline constexpr auto kBossKinds = std::to_array<BossKind>({
    {"Boss_life", hit_tags::kSlimeKing, 3, true, false, false},
    {"BossSoiderHealth", hit_tags::kSpider, 5, false, true, true},
    {"BossScul", hit_tags::kSkull, 8, false, true, false},
    {"LastBoosLife", hit_tags::kLastBoss, 10, false, false, false},
});

class BossHealth : public HitPoints {
 public:
  // The split: copies this far (units) to either side, with these hit points and half the size.
  static constexpr float kSplitOffset = 0.5f;
  static constexpr int32_t kRightHalfHealth = 10;
  static constexpr int32_t kLeftHalfHealth = 7;

  explicit BossHealth(const BossKind& kind) : kind_(kind) {}
  const BossKind& kind() const { return kind_; }

  // Takes damageToGive hit points (never clamped) and shows the hit. Death waits for the frame.
  void giveDamage(int32_t damageToGive) override;
  std::string_view hit_tag() const override { return kind_.tag; }
  // Shows one of the two attachments, drawn at random.
  void RandomStatePicker();
  // Does nothing.
  void CheckIfTimeToFire() {}

  void on_init() override;
  void on_frame() override;
  void check_fields(engine::FieldCheck& check) const;

  // Registers every member of the family.
  static void register_kinds(engine::Registry& registry);

  int32_t enemyHealth = 0;
  engine::TemplateRef deathEfect;  // effect of every hit
  engine::TemplateRef death;       // effect where it dies
  engine::TemplateRef bossPrefab;  // this boss again, for the split
  float minSize = 0;               // a vertical scale at or below this no longer splits
  float fireRate = 0;
  engine::ObjectRef one, two;  // the alternative attachments

 private:
  void split();
  void flash(bool restart);

  const BossKind& kind_;
  bool dead_ = false;
  engine::Ref<engine::ClipAnimation> flash_;  // the one on the own object
};

// The health component of the member called class_name on the object, or nullptr.
BossHealth* boss_health_of(engine::Object* object, std::string_view class_name);
