#pragma once
// The things the character picks up by touching them. Each tests the other party in its own
// way, then plays a sound, leaves an effect (created unrotated), changes a counter and removes
// itself; the removal takes effect at the end of the frame, so the steps after it still read
// the pickup's position.
//
// Coins: CoinsPick (a solid collider; a collision with an object tagged "Player") and
// PickSGerry (a trigger zone; the same test) add pointsToAdd to the score and exactly 1 to the
// shop's money (shopUP, the first CoinPurse: the level's shop; skipped without one). coins (a
// trigger zone; the other object carries PlayerController) adds points and starts the audio
// source coinsEf. HealthPick (the other object carries PlayerController) heals healthGive
// through HurtPlayer; PickLife (the other object is named "player", whatever its tag) gives a
// life to lifesystem, the first LivesCounter (the level's lives). Both turn liferotation 1
// degree a frame about its own y axis.

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/object/component.h"
#include "engine/object/field_types.h"
#include "engine/object/handle.h"
#include "engine/object/registry.h"

namespace engine {
class ParticleEffect;
class SoundSource;
}  // namespace engine
class CoinPurse;
class LivesCounter;

// How a member of the coin family hears the character.
enum class CoinContact { Collision, Trigger };

struct CoinKind {
  std::string_view class_name;
  CoinContact contact;
};

inline constexpr auto kCoinKinds = std::to_array<CoinKind>({
    {"CoinsPick", CoinContact::Collision},
    {"PickSGerry", CoinContact::Trigger},
});

// CoinsPick and PickSGerry: one class, a row each.
class CoinPickup : public engine::Script {
 public:
  explicit CoinPickup(const CoinKind& kind) : contact_(kind.contact) {}

  void on_init() override;
  void on_collision_begin(const engine::Contact& contact) override;
  void on_trigger_enter(const engine::Contact& contact) override;
  static void describe(engine::ClassBuilder<CoinPickup>& c);

  engine::TemplateRef coinspick;
  int32_t pointsToAdd = 0;
  engine::Ref<CoinPurse> shopUP;

 private:
  void touched(const engine::Contact& contact);
  CoinContact contact_;
};

class coins : public engine::Script {
 public:
  void on_trigger_enter(const engine::Contact& contact) override;
  static void describe(engine::ClassBuilder<coins>& c);

  int32_t pointsToAdd = 0;
  engine::Ref<engine::SoundSource> coinsEf;
  engine::ObjectRef liferotation;
  engine::TemplateRef plusone;
};

class HealthPick : public engine::Script {
 public:
  void on_frame() override;
  void on_trigger_enter(const engine::Contact& contact) override;
  static void describe(engine::ClassBuilder<HealthPick>& c);

  int32_t healthGive = 0;
  engine::ObjectRef liferotation;
  engine::TemplateRef hpup;
};

class PickLife : public engine::Script {
 public:
  void on_init() override;
  void on_frame() override;
  void on_trigger_enter(const engine::Contact& contact) override;
  static void describe(engine::ClassBuilder<PickLife>& c);

  engine::Ref<LivesCounter> lifesystem;
  engine::ObjectRef liferotation;
  engine::TemplateRef oneup;
};

// Effect clean-up. DestrojObject: counts lifetime (seconds of game time) down every frame from
// its first one and removes its object once it is below zero. DestroyPartical: removes its
// object once the particle effect beside it has stopped playing. ItmsColect only marks objects.
class DestrojObject : public engine::Script {
 public:
  void on_frame() override;
  static void describe(engine::ClassBuilder<DestrojObject>& c);

  float lifetime = 0;
};

class DestroyPartical : public engine::Script {
 public:
  void on_init() override;
  void on_frame() override;
  static void describe(engine::ClassBuilder<DestroyPartical>& c);

  engine::Ref<engine::ParticleEffect> thisParticaleSystems;
};

class ItmsColect : public engine::Script {
 public:
  static void describe(engine::ClassBuilder<ItmsColect>&) {}
};
