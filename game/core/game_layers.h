#pragma once
// The physics layers the scripts switch between: the character's and the two enemy layers.

#include "engine/physics/layers.h"

inline constexpr int kPlayerLayer = 11;
inline constexpr int kEnemyLayer = 8;
inline constexpr int kEnemyLayer2 = 15;

// Switches contacts between the character's layer and both enemy layers.
inline void set_player_enemy_contacts(bool on) {
  engine::PhysicsLayers& layers = engine::physics_layers();
  layers.set_contacts(kPlayerLayer, kEnemyLayer, on);
  layers.set_contacts(kPlayerLayer, kEnemyLayer2, on);
}
