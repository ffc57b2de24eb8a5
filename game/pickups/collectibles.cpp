/*
 * Rewards the player for touching a pickup, and clears away effects that are spent. Each touch
 * handler tests the other party first and returns before changing anything when the test fails;
 * the reward, sound, effect and removal follow in an order that varies by class. Score, health and
 * sounds are reached through static calls, while the shop and the lives are references looked up
 * in on_init and skipped when empty.
 */
#include "game/pickups/collectibles.h"

#include "engine/audio/sound_source.h"
#include "engine/object/object.h"
#include "engine/physics/contact.h"
#include "engine/render/particle_effect.h"
#include "engine/scene/world.h"
#include "game/core/coin_purse.h"
#include "game/core/find_first.h"
#include "game/core/lives_counter.h"
#include "game/core/player_contact.h"
#include "game/core/score.h"
#include "game/core/sound_service.h"
#include "game/player/player_controller.h"
#include "game/player/player_health.h"

namespace {

// The null test comes first because a contact may carry no object to search.
bool carries_controller(const engine::Contact& contact) {
  return contact.other_object && contact.other_object->get<PlayerController>();
}

// Leaves an effect at the pickup's place plus an offset, unrotated.
void leave(engine::Component& pickup, const engine::TemplateRef& effect, engine::Vec3 offset) {
  engine::Vec3 p = pickup.object().position();
  pickup.world().copy(effect, {p.x + offset.x, p.y + offset.y, p.z + offset.z}, {});
}

// One degree a frame about the object's own vertical axis: a spin that shows its edge.
void spin(const engine::ObjectRef& ref) {
  // Multiplying on the right turns the object in its own frame. The step is not scaled by the
  // frame time, so 90 frames make a quarter turn however long they take.
  if (engine::Object* o = ref.get())
    o->set_local_rotation(o->local_rotation() * engine::Quat::from_euler({0, 1, 0}));
}

}  // namespace

void CoinPickup::on_init() {
  shopUP = find_first<CoinPurse>(world());
}

void CoinPickup::on_collision_begin(const engine::Contact& contact) {
  // Both coin kinds have both handlers; contact_, fixed at construction, decides which event
  // counts, so a coin ignores the other one.
  if (contact_ == CoinContact::Collision) touched(contact);
}

void CoinPickup::on_trigger_enter(const engine::Contact& contact) {
  if (contact_ == CoinContact::Trigger) touched(contact);
}

void CoinPickup::touched(const engine::Contact& contact) {
  if (!touched_by_player_tag(contact)) return;
  SoundService::PlaySound("CoinPick");
  leave(*this, coinspick, {});
  Score::AddPoint(pointsToAdd);
  // The shop counts coins, the score counts points.
  if (CoinPurse* purse = shopUP.get()) purse->add_coin();
  world().remove(&object());
}

void CoinPickup::describe(engine::ClassBuilder<CoinPickup>& c) {
  c.field("coinspick", &CoinPickup::coinspick)
      .field("pointsToAdd", &CoinPickup::pointsToAdd)
      .state("shopUP", &CoinPickup::shopUP);
}

void coins::on_trigger_enter(const engine::Contact& contact) {
  if (!carries_controller(contact)) return;
  Score::AddPoint(pointsToAdd);
  if (engine::SoundSource* s = coinsEf.get()) s->play();
  world().remove(&object());
  // The offset is in world units: a coin at x 10, y 4 leaves plusone at x 16, y 3.
  leave(*this, plusone, {6.0f, -1.0f, 0});
}

void coins::describe(engine::ClassBuilder<coins>& c) {
  c.field("pointsToAdd", &coins::pointsToAdd)
      .field("coinsEf", &coins::coinsEf)
      .field("liferotation", &coins::liferotation)
      .field("plusone", &coins::plusone);
}

void HealthPick::on_frame() {
  spin(liferotation);
}

void HealthPick::on_trigger_enter(const engine::Contact& contact) {
  if (!carries_controller(contact)) return;
  // The amount is negated because HurtPlayer takes damage: a healthGive of 2 is passed as -2.
  PlayerHealth::HurtPlayer(-healthGive);  // the health script keeps it at the maximum
  SoundService::PlaySound("lifePick");
  world().remove(&object());
  leave(*this, hpup, {0.2f, 0.2f, 0});
}

void HealthPick::describe(engine::ClassBuilder<HealthPick>& c) {
  c.field("healthGive", &HealthPick::healthGive)
      .field("liferotation", &HealthPick::liferotation)
      .field("hpup", &HealthPick::hpup);
}

void PickLife::on_init() {
  lifesystem = find_first<LivesCounter>(world());
}

void PickLife::on_frame() {
  spin(liferotation);
}

void PickLife::on_trigger_enter(const engine::Contact& contact) {
  if (!touched_by_player_name(contact)) return;
  SoundService::PlaySound("lifePick");
  if (LivesCounter* lives = lifesystem.get()) lives->GiveLife();
  world().remove(&object());
  leave(*this, oneup, {6.2f, -0.3f, 0});
}

void PickLife::describe(engine::ClassBuilder<PickLife>& c) {
  c.state("lifesystem", &PickLife::lifesystem)
      .field("liferotation", &PickLife::liferotation)
      .field("oneup", &PickLife::oneup);
}

void DestrojObject::on_frame() {
  lifetime -= world().clock().delta();
  // The test is strict: a lifetime of 1 with frames of 0.25 s reaches 0 on the fourth frame and is
  // removed on the fifth. A lifetime of 0 ends on the first frame whose delta is above zero.
  if (lifetime < 0) world().remove(&object());
}

void DestroyPartical::describe(engine::ClassBuilder<DestroyPartical>& c) {
  c.state("thisParticaleSystems", &DestroyPartical::thisParticaleSystems);
}

void DestrojObject::describe(engine::ClassBuilder<DestrojObject>& c) {
  c.field("lifetime", &DestrojObject::lifetime);
}

void DestroyPartical::on_init() {
  thisParticaleSystems = object().get<engine::ParticleEffect>();
}

void DestroyPartical::on_frame() {
  engine::ParticleEffect* effect = thisParticaleSystems.get();
  // An object without an effect stays, since removal needs an effect that is present and not
  // playing.
  if (effect && !effect->is_playing()) world().remove(&object());
}
