#pragma once
// LifeManager: the lives count of a level and its "x N" label. Takes a life at each death,
// gives one for pickups, purchases and adverts, and once the count drops below 0 shows the
// game-over panel and stops the level.
//
// Looked up: theText (label on the own object), player and level (found by type). lifeCounter
// is read from the store's "PlayerCurrentLives" at initialisation (a scene value is
// overwritten).

#include <cstdint>

#include "engine/object/component.h"
#include "engine/object/handle.h"
#include "engine/object/registry.h"
#include "game/core/lives_counter.h"

namespace engine {
class Label;
}
class PlayerController;
class LevelManager;

class LifeManager : public LivesCounter {
 public:
  // One more life, stored at once.
  void GiveLife() override;
  // One life less, stored at once; game over follows in the next frame step below 0.
  void TakeLife() override;

  void on_init() override;
  void on_frame() override;
  static void describe(engine::ClassBuilder<LifeManager>& c);

  int32_t lifeCounter = 0;
  engine::ObjectRef DeadUI;
  engine::Ref<engine::Label> theText;
  engine::Ref<PlayerController> player;
  engine::Ref<LevelManager> level;
  engine::ObjectRef sound;

 private:
  void game_over();
};
