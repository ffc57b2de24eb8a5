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
  // The real draw's steps: k in [0, kUnitSteps] maps to k / kUnitSteps, so 0 and 1 both occur.
  static constexpr uint32_t kUnitSteps = 1u << 24;
  static float unit(uint32_t k) { return static_cast<float>(k) / static_cast<float>(kUnitSteps); }

 private:
  uint64_t state_ = 0;
  uint64_t inc_ = 1;
};

// The process's generator, seeded with 0 until reseeded (and again after process().reset());
// valid until the next reset.
Random& shared_random();

}  // namespace engine
