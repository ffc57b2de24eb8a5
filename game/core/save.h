#pragma once
// Save and continue, bound to buttons by the scene data.
//
// Save data keys: curentSceneIndex, lifeCounter.  saveManagers data keys: sceneToContinue,
// lifeCounter.

#include <cstdint>

#include "engine/object/component.h"
#include "engine/object/registry.h"

class Save : public engine::Script {
 public:
  // Stores the active scene's build index under "SavedScene" and the lives under
  // "PlayerCurrentLives".
  void SaveGame();
  static void describe(engine::ClassBuilder<Save>& c);

  int32_t curentSceneIndex = 0;
  int32_t lifeCounter = 0;
};

class saveManagers : public engine::Script {
 public:
  // Reads the saved scene and lives; loads the saved scene at the end of the frame unless it is
  // 0 (nothing saved).
  void ContinueGame();
  static void describe(engine::ClassBuilder<saveManagers>& c);

  int32_t sceneToContinue = 0;
  int32_t lifeCounter = 0;
};
