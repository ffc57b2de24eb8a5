#pragma once
// The physics layers the scripts switch between: the character's two layers (its own, and the
// second enemy layer, where a shuttle ride puts it for the rest of the scene), the two enemy
// layers, the layer of the enemies' hurt zones, which meets the character alone and goes with
// the first enemy layer, and the layer of the enemies' shots, which does not meet itself and goes
// with the second. A flashing character passes through an enemy's touch and its shots as through
// its body, on either of its layers (assets/settings/physics.json).

#include <array>

#include "engine/physics/layers.h"

inline constexpr int kPlayerLayer = 11;
inline constexpr int kEnemyLayer = 8;
inline constexpr int kEnemyTouchLayer = 13;
inline constexpr int kEnemyLayer2 = 15;
inline constexpr int kEnemyShotLayer = 16;

inline constexpr auto kCharacterLayers = std::to_array<int>({kPlayerLayer, kEnemyLayer2});

// Switches contacts between the character, on either of its layers, and one enemy layer
// (kEnemyLayer or kEnemyLayer2) with what goes with it.
inline void set_character_contacts(int enemy_layer, bool on) {
  const int with = enemy_layer == kEnemyLayer ? kEnemyTouchLayer : kEnemyShotLayer;
  engine::PhysicsLayers& layers = engine::physics_layers();
  for (int character : kCharacterLayers) {
    layers.set_contacts(character, enemy_layer, on);
    layers.set_contacts(character, with, on);
  }
}

// Switches contacts between the character and both enemy layers with their hurt zones and shots.
inline void set_player_enemy_contacts(bool on) {
  set_character_contacts(kEnemyLayer, on);
  set_character_contacts(kEnemyLayer2, on);
}
