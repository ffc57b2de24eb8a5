#pragma once
// The shop's money (game/ui/), which grows by one for every coin the character picks up.

#include "engine/object/component.h"

class CoinPurse : public engine::Script {
 public:
  // One coin more in the money the shop spends.
  virtual void add_coin() = 0;
};
