#pragma once
// sandboxProgress: used only by the developers' "sandbox" scene, which is entered without a new
// game. When the progress store has never held the health and lives keys, it writes starting
// values before any script reads them, so that the sandbox does not open on a dead character
// and a game-over panel. Values already in the store (a real save, or --set) are left alone.

#include <cstdint>

#include "engine/object/component.h"
#include "engine/object/registry.h"

class sandboxProgress : public engine::Script {
 public:
  // At creation: the level's scripts read the store at initialisation, which comes later.
  void on_create() override;
  static void describe(engine::ClassBuilder<sandboxProgress>& c);

  int32_t health = 3;  // for "PlayerCurrentHealth" and "PlayerMaxHealth"
  int32_t lives = 3;   // for "PlayerCurrentLives"
};
