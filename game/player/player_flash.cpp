// player_move after a hit: the tags that make it flash, and the flashing itself.

#include <array>
#include <string_view>

#include "engine/base/process.h"
#include "engine/object/object.h"
#include "engine/physics/contact.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/sound_managers.h"
#include "game/player/player_move.h"

namespace {

constexpr int kPlayerLayer = 11;
constexpr std::array<int, 2> kEnemyLayers = {8, 15};

// Tags of trigger zones that hurt with a flash; "EnemyTrap" hurts without one.
constexpr std::array<std::string_view, 5> kFlashTags = {"Enemy", "RockBulets", "EnemyWrap", "Boss",
                                                        "LastBoss"};

void enemy_contacts(bool on) {
  for (int layer : kEnemyLayers) engine::process().layers().set_contacts(kPlayerLayer, layer, on);
}

}  // namespace

void player_move::on_trigger_enter(const engine::Contact& contact) {
  if (!contact.other_object) return;
  const std::string& tag = contact.other_object->tag();
  for (std::string_view flash : kFlashTags)
    if (tag == flash) {
      start(GetInvl());
      SoundManagers::PlaySound("hIT");
      return;
    }
  if (tag == "EnemyTrap") SoundManagers::PlaySound("hIT");
}

engine::Sequence player_move::GetInvl() {
  for (int i = 0; i < numberOfFlashes; ++i) {
    if (rend) rend->set_material_color(collideColor);
    enemy_contacts(false);
    co_await engine::wait_game(flashDuration);
    if (rend) rend->set_material_color(normalColor);
    co_await engine::wait_game(flashDuration);
    enemy_contacts(true);
  }
}
