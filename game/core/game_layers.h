#pragma once
// The physics layers the scripts switch between: the character's, the two enemy layers, and the
// layer of the enemies' hurt zones, which meets the character alone and goes with the enemy
// layers, so a flashing character passes through an enemy's touch as through its body.

#include "engine/physics/layers.h"

inline constexpr int kPlayerLayer = 11;
inline constexpr int kEnemyLayer = 8;
inline constexpr int kEnemyTouchLayer = 13;
inline constexpr int kEnemyLayer2 = 15;

// Switches contacts between the character's layer and both enemy layers with their hurt zones.
inline void set_player_enemy_contacts(bool on) {
  engine::PhysicsLayers& layers = engine::physics_layers();
  layers.set_contacts(kPlayerLayer, kEnemyLayer, on);
  layers.set_contacts(kPlayerLayer, kEnemyLayer2, on);
  layers.set_contacts(kPlayerLayer, kEnemyTouchLayer, on);
}
