#pragma once
// The volume the player chose, kept between runs in the progress store under "SettingsVolume"
// as hundredths of a decibel of the mixer's "volume" (0, a key never written, is full volume).
// The settings menu keeps each value it sets; the sound service, in every scene, gives the
// kept value back to the mixer when it starts.

// Stores a mixer volume in decibels (rounded to a hundredth).
void keep_volume(float decibels);
// Sets the mixer's "volume" to the kept value.
void apply_kept_volume();
