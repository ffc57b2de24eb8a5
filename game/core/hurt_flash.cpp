/*
 * Chooses the clip that shows a hit.
 */
#include "game/core/hurt_flash.h"

#include "engine/anim/clip_animation.h"
#include "game/core/player_settings.h"

void play_hurt_flash(engine::ClipAnimation* clip, bool again) {
  if (!clip) return;
  // The tint ignores again: a running one is left to finish.
  if (reduce_flashing()) {
    if (!clip->is_playing("tintenemy")) clip->play("tintenemy");
    return;
  }
  if (!again && clip->is_playing("flashenemy")) return;
  clip->play("flashenemy");
}
