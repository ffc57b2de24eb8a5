#include "engine/time/random.h"

#include "engine/base/process.h"

namespace engine {

void Random::reseed(uint64_t seed) {
  state_ = 0;
  inc_ = (seed << 1u) | 1u;
  next_u32();
  state_ += 0x853c49e6748fea9bULL + seed;
  next_u32();
}

uint32_t Random::next_u32() {
  uint64_t old = state_;
  state_ = old * 6364136223846793005ULL + inc_;
  uint32_t xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
  uint32_t rot = static_cast<uint32_t>(old >> 59u);
  return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int32_t Random::range(int32_t lo, int32_t hi) {
  if (hi <= lo) return lo;
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo);
  // Rejection keeps the draw uniform for spans that do not divide 2^32.
  uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % span);
  uint64_t r;
  do {
    r = next_u32();
  } while (r >= limit);
  return static_cast<int32_t>(lo + static_cast<int64_t>(r % span));
}

float Random::range(float lo, float hi) {
  // 2^24 + 1 evenly spaced values from 0 to 1 inclusive, so both ends can come up.
  uint32_t k;
  do {
    k = next_u32() >> 7;  // 25 bits
  } while (k > kUnitSteps);
  float u = unit(k);
  return u == 1.0f ? hi : lo + (hi - lo) * u;
}

Random& shared_random() {
  return process().get<Random>();
}

}  // namespace engine
