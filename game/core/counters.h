#pragma once
// The three shared counters: process-wide, 0 at start, surviving scene changes. Only the score
// and the health are kept in the progress store (by the scripts that change them).

#include <algorithm>
#include <cstdint>

#include "engine/base/process.h"

struct SharedCounters {
  int32_t score = 0;   // Score.score
  int32_t ammo = 0;    // AmmoText.ammoAmout: apples carried
  int32_t health = 0;  // PlayerHealth::playerHealth()
};

inline SharedCounters& shared_counters() {
  return engine::process().get<SharedCounters>();
}

// Every change to a counter of the game (score, apples, health, lives) is made here: a result
// past the 32-bit range stops at its end, so a penalty never turns into a fortune nor a heal
// into a death.
inline int32_t counter_plus(int32_t value, int64_t change) {
  return static_cast<int32_t>(std::clamp<int64_t>(int64_t{value} + change, INT32_MIN, INT32_MAX));
}
