#pragma once
// What brings the character back after a death or a fall into a pit: the level manager
// (game/level/), called from the character's health and the pits below it.

#include "engine/object/component.h"

class Respawner : public engine::Script {
 public:
  // Starts the respawn: the death effect, the clean-up, a pause, the return to the checkpoint.
  virtual void RespawnPlayer() = 0;
};
