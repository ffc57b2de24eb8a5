// The contact book's pair index against the standard map: after any run of insertions and
// removals, it finds exactly the pairs the map holds, with their slots.

#include "engine/physics/pair_index.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <unordered_map>
#include <vector>

namespace {

// Keys as the book makes them: the two colliders' serials, the one made first high.
uint64_t key(uint32_t a, uint32_t b) {
  return (static_cast<uint64_t>(a) << 32) | b;
}

TEST(PairIndex, HoldsWhatAMapHoldsThroughInsertionsAndRemovals) {
  struct Case {
    const char* keys;
    uint32_t serials;  // keys are drawn from pairs of serials up to this
    int operations;
  };
  // Few serials: the same pairs come and go again and again, runs of neighbours form and break
  // (removal must keep every later entry reachable); many: the table grows several times.
  const Case cases[] = {{"few serials", 12, 4000}, {"many serials", 3000, 40000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    std::mt19937 random(7);
    std::uniform_int_distribution<uint32_t> serial(1, c.serials);
    engine::PairIndex index;
    std::unordered_map<uint64_t, uint32_t> model;
    std::vector<uint64_t> known;
    for (int i = 0; i < c.operations; ++i) {
      uint32_t a = serial(random), b = serial(random);
      if (a > b) std::swap(a, b);
      const uint64_t k = key(a, b);
      known.push_back(k);
      if (random() % 3 == 0) {
        index.erase(k);
        model.erase(k);
        continue;
      }
      bool made = false;
      uint32_t& slot = index.insert(k, made);
      EXPECT_EQ(made, model.count(k) == 0);
      if (made) slot = static_cast<uint32_t>(i);
      model.try_emplace(k, static_cast<uint32_t>(i));
    }
    for (uint64_t k : known) {
      const uint32_t* slot = index.find(k);
      auto it = model.find(k);
      ASSERT_EQ(slot != nullptr, it != model.end());
      if (slot) {
        EXPECT_EQ(*slot, it->second);
      }
    }
    index.clear();
    EXPECT_EQ(index.find(known.front()), nullptr);
  }
}

}  // namespace
