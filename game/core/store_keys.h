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
// The volume the player chose, hundredths of a decibel (0: full volume); see volume_setting.h.
inline constexpr std::string_view kSettingsVolume = "SettingsVolume";

}  // namespace store_keys
