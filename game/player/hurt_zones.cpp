/*
 * Applies the effects of touching something harmful: health loss, sound, knockback or a respawn.
 * The zone scripts filter their contacts by the player's name and then call the static
 * PlayerHealth and SoundService functions, while KillPlayer goes through a Respawner cached in
 * on_init. The two free functions serve other hurting objects and pass a knockback on by writing
 * into the PlayerController.
 */
#include "game/player/hurt_zones.h"

#include "engine/object/object.h"
#include "engine/physics/contact.h"
#include "engine/scene/world.h"
#include "game/core/find_first.h"
#include "game/core/player_contact.h"
#include "game/core/respawner.h"
#include "game/core/sound_service.h"
#include "game/player/player_controller.h"
#include "game/player/player_health.h"

void knock_back_player(engine::Object* entered, const engine::Object& hurting) {
  if (!entered) return;
  PlayerController* controller = entered->get<PlayerController>();
  if (!controller) return;
  // Sets the count rather than adding to it, so a second hit restarts the time. PlayerController's
  // knockback_step counts it down.
  controller->knockbackCount = controller->knockbackLenght;
  // With the player at x = 3 and the hurting object at 5 this is true and the push goes left;
  // equal positions give false and a push to the right.
  controller->knockFromRight = entered->position().x < hurting.position().x;
}

void hit_player(engine::Object* entered, const engine::Object& hurting, int32_t damage,
                const engine::TemplateRef& effect) {
  PlayerHealth::HurtPlayer(damage);
  hurting.world().copy(effect, hurting.position(), hurting.rotation());
  SoundService::PlaySound("hIT");
  knock_back_player(entered, hurting);
}

void ContactHit::on_frame() {
  // Scaling by the frame time keeps the turn rate independent of the frame rate: 100 degrees per
  // second over 0.02 s is 2 degrees.
  const float degrees = sawSpeed * world().clock().delta();
  object().set_local_rotation(object().local_rotation() * engine::Quat::about_z(degrees));
}

void ContactHit::on_trigger_enter(const engine::Contact& contact) {
  if (touched_by_player_name(contact)) PlayerHealth::HurtPlayer(damageToGive);
}

void ContactHit::describe(engine::ClassBuilder<ContactHit>& c) {
  c.field("sawSpeed", &ContactHit::sawSpeed).field("damageToGive", &ContactHit::damageToGive);
}

void EnemyHURT::on_trigger_enter(const engine::Contact& contact) {
  if (!touched_by_player_name(contact)) return;
  PlayerHealth::HurtPlayer(damageToGive);
  SoundService::PlaySound("hIT");
}

void EnemyHURT::describe(engine::ClassBuilder<EnemyHURT>& c) {
  c.field("damageToGive", &EnemyHURT::damageToGive);
}

void KillPlayer::on_init() {
  levelManager = find_first<Respawner>(world());
}

void KillPlayer::describe(engine::ClassBuilder<KillPlayer>& c) {
  c.state("levelManager", &KillPlayer::levelManager);
}

void KillPlayer::on_trigger_enter(const engine::Contact& contact) {
  if (!touched_by_player_name(contact)) return;
  if (Respawner* lm = levelManager.get()) lm->RespawnPlayer();
}
