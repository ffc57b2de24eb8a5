// PlayerController after a hit: the tags that make it flash, and the flashing itself.

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/object/object.h"
#include "engine/physics/contact.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "game/core/game_layers.h"
#include "game/core/player_settings.h"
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
  const bool steady = reduce_flashing();
  if (steady) {
    // One tint for the whole time; a hit while it shows makes it last longer.
    const double now = world().clock().time();
    const double until = now + 2.0 * double(flashDuration) * numberOfFlashes;
    if (!tint_running_) {
      tint_from_ = now;
      tint_until_ = until;
      tint_running_ = true;
      start(SteadyTint());
    } else if (until > tint_until_) {
      tint_until_ = until;
    }
  }
  for (int i = 0; i < numberOfFlashes; ++i) {
    if (rend && !steady) rend->set_material_color(collideColor);
    set_player_enemy_contacts(false);
    co_await engine::wait_game(flashDuration);
    if (rend && !steady) rend->set_material_color(normalColor);
    co_await engine::wait_game(flashDuration);
    set_player_enemy_contacts(true);
  }
}

engine::Sequence PlayerController::SteadyTint() {
  // Halfway from the normal colour to the hit's, eased over a tenth of a second at either end
  // so the character never changes colour at a stroke.
  constexpr double kEase = 0.1;
  struct Running {  // ends with the sequence, however it ends (the character's death ends it)
    bool& on;
    ~Running() { on = false; }
  } running{tint_running_};
  for (;;) {
    const double now = world().clock().time();
    const double left = tint_until_ - now;
    if (left <= 0) break;
    const float amount =
        0.5f * float(std::clamp(std::min(now - tint_from_, left) / kEase, 0.0, 1.0));
    const engine::Color& a = normalColor;
    const engine::Color& b = collideColor;
    if (rend)
      rend->set_material_color({a.r + (b.r - a.r) * amount, a.g + (b.g - a.g) * amount,
                                a.b + (b.b - a.b) * amount, a.a + (b.a - a.a) * amount});
    co_await engine::next_frame();
  }
  if (rend) rend->set_material_color(normalColor);
}
