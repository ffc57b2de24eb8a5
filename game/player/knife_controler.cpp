/*
 * Flies one apple and settles its hit. Initialisation fixes the direction once from the
 * character's scale, the frame step then holds speed and spin, and a trigger contact passes the
 * touched object to hit, which picks the damage by tag. After that the apple leaves its effect and
 * is removed.
 */
#include "game/player/knife_controler.h"

#include <array>
#include <string_view>

#include "engine/object/object.h"
#include "engine/physics/body.h"
#include "engine/physics/contact.h"
#include "engine/scene/world.h"
#include "game/bosses/boss_health.h"
#include "game/core/sound_managers.h"
#include "game/enemies/enemy_health.h"
#include "game/player/player_move.h"

namespace {

// The bosses by the tag of their body, and the health class that an apple damages there.
struct BossTarget {
  std::string_view tag;
  std::string_view health_class;
};
// Tags are compared whole, so the order of the rows does not matter: "BossSpider" passes the
// "Boss" row and matches its own, giving "BossSoiderHealth".
constexpr std::array<BossTarget, 4> kBossTargets{{
    {"Boss", "Boss_life"},
    {"BossSpider", "BossSoiderHealth"},
    {"BossScull", "BossScul"},
    {"LastBoss", "LastBoosLife"},
}};

}  // namespace

void knifeControler::on_init() {
  rb = object().get<engine::Body>();
  player = world().find<player_move>();
  // Both signs turn together: with speed 10 and a scale of -1 the apple flies at -10. Without a
  // player the values stay as set.
  if (player_move* p = player.get(); p && p->object().local_scale().x < 0) {
    speed = -speed;
    rotationSpeed = -rotationSpeed;
  }
}

void knifeControler::on_frame() {
  if (engine::Body* body = rb.get()) {
    // The vertical part is read back and written unchanged, so that gravity can keep bending the
    // path.
    body->set_velocity({speed, body->velocity().y});
    body->set_angular_velocity(rotationSpeed);
  }
}

void knifeControler::on_trigger_enter(const engine::Contact& contact) {
  if (contact.other_object) hit(*contact.other_object);
  world().copy(impactEfect, object().position(), object().rotation());
  world().remove(&object());
}

void knifeControler::hit(engine::Object& touched) {
  const std::string& tag = touched.tag();
  if (tag == "Enemy") {
    SoundManagers::PlaySound("HitEnemy");
    // The sound comes before the lookup, so an "Enemy" without a health script still sounds hit.
    if (EnemyHealth* health = enemy_health_of(&touched)) health->giveDamage(damageToGive);
    return;
  }
  if (tag == "Bat") {
    SoundManagers::PlaySound("HitEnemy");
    return;
  }
  for (const BossTarget& boss : kBossTargets)
    if (tag == boss.tag) {
      SoundManagers::PlaySound("HitEnemy");
      if (BossHealth* health = boss_health_of(&touched, boss.health_class))
        health->giveDamage(damageToGive);
      return;
    }
}

void knifeControler::describe(engine::ClassBuilder<knifeControler>& c) {
  c.field("rb", &knifeControler::rb)
      .field("speed", &knifeControler::speed)
      .field("player", &knifeControler::player)
      .field("impactEfect", &knifeControler::impactEfect)
      .field("rotationSpeed", &knifeControler::rotationSpeed)
      .field("damageToGive", &knifeControler::damageToGive);
}
