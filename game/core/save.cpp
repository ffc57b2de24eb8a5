#include "game/core/save.h"

#include "engine/scene/world.h"
#include "engine/store/store.h"
#include "game/core/store_keys.h"

void Save::SaveGame() {
  engine::Store& store = engine::progress_store();
  curentSceneIndex = world().scene().build_index;
  store.set(store_keys::kSavedScene, curentSceneIndex);
  // Nothing gives this script the lives count, and writing its own 0 would wipe the lives the
  // lives manager keeps in the store; so the save writes back the count kept there.
  lifeCounter = store.get(store_keys::kPlayerCurrentLives);
  store.set(store_keys::kPlayerCurrentLives, lifeCounter);
}

void Save::describe(engine::ClassBuilder<Save>& c) {
  c.state("curentSceneIndex", &Save::curentSceneIndex);
  c.field("lifeCounter", &Save::lifeCounter);
  c.method("SaveGame", &Save::SaveGame);
}

void saveManagers::ContinueGame() {
  const engine::Store& store = engine::progress_store();
  sceneToContinue = store.get(store_keys::kSavedScene);
  lifeCounter = store.get(store_keys::kPlayerCurrentLives);
  if (sceneToContinue != 0) world().request_scene(sceneToContinue);
}

void saveManagers::describe(engine::ClassBuilder<saveManagers>& c) {
  c.state("sceneToContinue", &saveManagers::sceneToContinue);
  c.state("lifeCounter", &saveManagers::lifeCounter);
  c.method("ContinueGame", &saveManagers::ContinueGame);
}
