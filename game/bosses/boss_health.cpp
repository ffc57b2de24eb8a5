/*
 * Separates taking damage from dying: giveDamage subtracts and shows the hit, while on_frame tests
 * the total and carries out the death. Several hits between two frames therefore lead to one
 * death. The row in kind_ switches splitting, attachments and the fire rate on or off, and
 * register_kinds uses the same row to choose the fields of each class. Hits and low health both go
 * through flash, which picks between the hurt clip and a steady tint.
 */
#include "game/bosses/boss_health.h"

#include <string>

#include "engine/anim/clip_animation.h"
#include "engine/audio/sound_source.h"
#include "engine/object/object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "game/core/hurt_flash.h"
#include "game/core/player_settings.h"
#include "game/core/sound_service.h"

namespace {

// A boss at low health under reduced flashing: tinted, and staying so.
constexpr engine::Color kLowHealthTint{1, 0.55f, 0.55f, 1};

}  // namespace

BossHealth* boss_health_of(engine::Object* object, std::string_view class_name) {
  if (!object) return nullptr;
  // The family shares one C++ type, so the cast alone cannot tell its members apart; the row's
  // class name does.
  for (const auto& c : object->components())
    if (auto* b = dynamic_cast<BossHealth*>(c.get()); b && b->kind().class_name == class_name)
      return b;
  return nullptr;
}

void BossHealth::on_init() {
  flash_ = object().get<engine::ClipAnimation>();
  if (kind_.fire_rate) fireRate = 1;
  if (kind_.attachments) RandomStatePicker();
}

void BossHealth::giveDamage(int32_t damageToGive) {
  enemyHealth -= damageToGive;
  if (auto* sound = object().get<engine::SoundSource>()) sound->play();
  world().copy(deathEfect, object().position(), engine::Quat());
  flash(true);
}

void BossHealth::on_frame() {
  // Health can be below zero here: 3 points hit for 5 leave -2. dead_ keeps the effects and the
  // split to one time even if another frame runs before the object is gone.
  if (enemyHealth <= 0 && !dead_) {
    dead_ = true;
    SoundService::PlaySound("Dead");
    world().copy(death, object().position(), engine::Quat());
    if (kind_.splits) split();
    world().remove(&object());
  }
  if (enemyHealth <= kind_.flash_at) flash(false);
}

void BossHealth::split() {
  const engine::Vec3 scale = object().local_scale();
  // Equal does not split: with minSize 1, a boss of height 4 leaves halves of 2, those leave
  // halves of 1, and these leave none.
  if (!(scale.y > minSize)) return;
  const engine::Vec3 at = object().position();
  const engine::Quat turn = object().rotation();
  // Width comes from the height too, so a mirrored boss of scale (-2, 2, 1) gives unmirrored
  // halves of (1, 1, 1).
  const engine::Vec3 half{scale.y * 0.5f, scale.y * 0.5f, scale.z};
  for (const auto& [dx, health] :
       {std::pair{kSplitOffset, kRightHalfHealth}, std::pair{-kSplitOffset, kLeftHalfHealth}}) {
    engine::Object* copy = world().copy(bossPrefab, at + engine::Vec3{dx, 0, 0}, turn);
    if (!copy) continue;
    copy->set_local_scale(half);
    // Replaces the health the template gave the copy; a boss at x = 3 leaves 10 points at 3.5 and
    // 7 at 2.5.
    if (BossHealth* h = boss_health_of(copy, kind_.class_name)) h->enemyHealth = health;
  }
}

// A hit starts the flash over; the low-health flash lets a running one finish, so it blinks.
// With reduced flashing the low health is a steady tint instead, and hits before it tint once.
void BossHealth::flash(bool restart) {
  engine::ClipAnimation* clip = flash_.get();
  // Without a clip there is neither flash nor tint.
  if (!clip) return;
  if (reduce_flashing() && enemyHealth <= kind_.flash_at) {
    clip->stop();  // a hit's tint ends where the steady one takes over, in the same frame
    if (auto* sprite = object().get<engine::SpriteRenderer>()) sprite->set_color(kLowHealthTint);
    return;
  }
  play_hurt_flash(clip, restart);
}

void BossHealth::RandomStatePicker() {
  const bool first = world().random().range(0, 2) == 1;
  // An attachment that is not set is skipped, and the other is still switched.
  if (engine::Object* o = (first ? two : one).get()) o->set_active(false);
  if (engine::Object* o = (first ? one : two).get()) o->set_active(true);
}

void BossHealth::check_fields(engine::FieldCheck& check) const {
  if (!death) check.error("death", "the death effect must name a template");
  if (!deathEfect) check.error("deathEfect", "the hit effect must name a template");
  // Only a splitting kind registers bossPrefab, so demanding it of the others would refuse every
  // one of them.
  if (kind_.splits && !bossPrefab) check.error("bossPrefab", "the split must name a template");
}

void BossHealth::register_kinds(engine::Registry& registry) {
  registry.add_family<BossHealth>(
      kBossKinds, [](engine::ClassBuilder<BossHealth>& c, const BossKind& kind) {
        c.field("enemyHealth", &BossHealth::enemyHealth);
        if (kind.splits) {
          c.field("deathEfect", &BossHealth::deathEfect)
              .field("death", &BossHealth::death)
              .field("bossPrefab", &BossHealth::bossPrefab)
              .field("minSize", &BossHealth::minSize);
          // A splitting row ends here, so its fire_rate and attachments flags would register
          // nothing.
          return;
        }
        c.field("death", &BossHealth::death).field("deathEfect", &BossHealth::deathEfect);
        if (kind.fire_rate) c.state("fireRate", &BossHealth::fireRate);
        if (kind.attachments)
          c.field("one", &BossHealth::one)
              .field("two", &BossHealth::two)
              .method("RandomStatePicker", &BossHealth::RandomStatePicker)
              .method("CheckIfTimeToFire", &BossHealth::CheckIfTimeToFire);
      });
}
