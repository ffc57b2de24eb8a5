#pragma once
// The three shared counters: process-wide, 0 at start, surviving scene changes. Only the score
// and the health are kept in the progress store (by the scripts that change them).

#include <cstdint>

#include "engine/base/process.h"

struct SharedCounters {
  int32_t score = 0;   // Score.score
  int32_t ammo = 0;    // AmmoText.ammoAmout: apples carried
  int32_t health = 0;  // HealthPlayer.playerHealth
};

inline SharedCounters& shared_counters() { return engine::process().get<SharedCounters>(); }
