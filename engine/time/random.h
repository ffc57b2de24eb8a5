#pragma once
// The one random generator (PCG32): seedable, and the same sequence on every platform.

#include <cstdint>

namespace engine {

class Random {
 public:
  explicit Random(uint64_t seed = 0) { reseed(seed); }
  void reseed(uint64_t seed);
  // Uniform in [lo, hi); lo when hi <= lo.
  int32_t range(int32_t lo, int32_t hi);
  // Uniform in [lo, hi], both ends possible.
  float range(float lo, float hi);
  uint32_t next_u32();

 private:
  uint64_t state_ = 0;
  uint64_t inc_ = 1;
};

}  // namespace engine
