// PlayerController after a hit: the tags that make it flash, and the flashing itself.

#include <array>
#include <string_view>

#include "engine/object/object.h"
#include "engine/physics/contact.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/game_layers.h"
#include "game/core/sound_service.h"
#include "game/player/player_controller.h"

namespace {

// Tags of trigger zones that hurt with a flash; "EnemyTrap" hurts without one.
constexpr auto kFlashTags =
    std::to_array<std::string_view>({"Enemy", "RockBulets", "EnemyWrap", "Boss", "LastBoss"});

}  // namespace

void PlayerController::on_trigger_enter(const engine::Contact& contact) {
  if (!contact.other_object) return;
  const std::string& tag = contact.other_object->tag();
  for (std::string_view flash : kFlashTags)
    if (tag == flash) {
      start(GetInvl());
      SoundService::PlaySound("hIT");
      return;
    }
  if (tag == "EnemyTrap") SoundService::PlaySound("hIT");
}

engine::Sequence PlayerController::GetInvl() {
  for (int i = 0; i < numberOfFlashes; ++i) {
    if (rend) rend->set_material_color(collideColor);
    set_player_enemy_contacts(false);
    co_await engine::wait_game(flashDuration);
    if (rend) rend->set_material_color(normalColor);
    co_await engine::wait_game(flashDuration);
    set_player_enemy_contacts(true);
  }
}
