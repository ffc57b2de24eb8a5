#pragma once
// The lives of a run: the level's lives manager (game/hud/) keeps the count, and the scripts
// below it give and take lives through this.

#include "engine/object/component.h"

class LivesCounter : public engine::Script {
 public:
  // One more life, stored at once.
  virtual void GiveLife() = 0;
  // One life less, stored at once; game over follows below 0.
  virtual void TakeLife() = 0;
};
