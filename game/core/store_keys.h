#pragma once
// The fixed keys of the progress store. Level-unlock keys are not here: their names are scene
// data (text fields of the doors, the menus and the level select).

#include <string_view>

namespace store_keys {

// The score; may hold a negative value until the next score operation.
inline constexpr std::string_view kCurrentPlayerScore = "CurrentPlayerScore";
// Lives left; game over comes when it would drop below 0.
inline constexpr std::string_view kPlayerCurrentLives = "PlayerCurrentLives";
// The player's current health.
inline constexpr std::string_view kPlayerCurrentHealth = "PlayerCurrentHealth";
// The health a respawn restores.
inline constexpr std::string_view kPlayerMaxHealth = "PlayerMaxHealth";
// Index of the selected entry of the level-select map, from 0.
inline constexpr std::string_view kPlayerLevelSelectPosition = "PlayerLevelSelectPosition";
// Build index of the saved scene; 0 means nothing to continue.
inline constexpr std::string_view kSavedScene = "SavedScene";
// The settings the player chose (player_settings.h): the volumes (all sound, the music, the
// effects) in hundredths of a decibel, 0 being full volume; reduced flashing (0 or 1); the
// on-screen controls (0 auto, 1 always, 2 never); full screen (0 or 1).
inline constexpr std::string_view kSettingsVolume = "SettingsVolume";
inline constexpr std::string_view kSettingsMusicVolume = "SettingsMusicVolume";
inline constexpr std::string_view kSettingsEffectsVolume = "SettingsEffectsVolume";
inline constexpr std::string_view kSettingsReduceFlashing = "SettingsReduceFlashing";
inline constexpr std::string_view kSettingsTouchControls = "SettingsTouchControls";
inline constexpr std::string_view kSettingsFullScreen = "SettingsFullScreen";

}  // namespace store_keys
