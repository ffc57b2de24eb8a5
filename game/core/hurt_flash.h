#pragma once
// The flash of an enemy or a boss that is hit, from its ClipAnimation. Normally the
// "flashenemy" clip: red, then back within a fifth of a second, started over by every hit.
// With reduced flashing (player_settings.h) the "tintenemy" clip: a soft tint eased in, held and
// eased out over half a second, not started again while it runs, so that nothing changes its
// colour faster than twice a second however fast the hits come.

namespace engine {
class ClipAnimation;
}

// again: a hit, which starts the normal flash over; false lets a running one finish.
void play_hurt_flash(engine::ClipAnimation* clip, bool again = true);
