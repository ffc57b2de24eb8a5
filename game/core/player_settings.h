#pragma once
// The settings the player chose on a settings page, kept between runs in the progress store
// (the keys are in store_keys.h) and in force at once:
// - three volumes, in hundredths of a decibel of the mixer's "volume", "musicVolume" and
//   "effectsVolume" (0, a key never written, is full volume); the sound service gives them back
//   to the mixer as every scene starts;
// - reduced flashing (1: on): the hurt and boss flashes become a steady tint;
// - the on-screen controls (0: shown on a touch screen, 1: always, 2: never);
// - full screen (1: on), taken up as the first scene of a run starts.

#include <string_view>

namespace engine {
class World;
}

enum class Volume { Master, Music, Effects };

// The mixer's parameter for a volume: "volume", "musicVolume", "effectsVolume".
std::string_view mixer_parameter(Volume which);
// Stores a mixer volume in decibels (rounded to a hundredth, held within the mixer's range).
void keep_volume(Volume which, float decibels);
// The kept volume, in decibels.
float kept_volume(Volume which);
// Sets the mixer's three volumes to the kept ones.
void apply_kept_volumes();

// Whether the player asked for less flashing.
bool reduce_flashing();
void keep_reduce_flashing(bool on);

enum class TouchControlsSetting { Auto = 0, Always = 1, Never = 2 };
// The kept choice; a value the store should not hold reads as Auto.
TouchControlsSetting touch_controls_setting();
void keep_touch_controls_setting(TouchControlsSetting setting);

// Whether the player asked for full screen.
bool kept_full_screen();
// Asks the window for full screen (or a window) now, and keeps the choice.
void keep_full_screen(engine::World& world, bool on);
// The first time in a run: full screen when the player chose it (a window otherwise stays as the
// command line opened it).
void apply_kept_display(engine::World& world);
