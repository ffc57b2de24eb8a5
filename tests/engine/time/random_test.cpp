/*
 * Checks the bounds of integer and real draws over many samples, and that the seed alone decides
 * the sequence.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/time/random.h"

TEST(Random, IntegerDrawsNeverReachTheTop) {
  engine::Random r(7);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    int v = r.range(0, 3);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 3);
    seen.insert(v);
  }
  // All of 0, 1 and 2 came up, so no value in the range is left out.
  EXPECT_EQ(seen.size(), 3u);
  EXPECT_EQ(r.range(5, 5), 5);
  // An empty or reversed range gives the lower argument back.
  EXPECT_EQ(r.range(5, 2), 5);
  EXPECT_EQ(r.range(-2, -1), -2);
}

TEST(Random, RealDrawsIncludeBothEnds) {
  EXPECT_EQ(engine::Random::unit(0), 0.0f);
  // The step count itself is a valid input and maps to exactly 1.
  EXPECT_EQ(engine::Random::unit(engine::Random::kUnitSteps), 1.0f);
  engine::Random r(3);
  for (int i = 0; i < 2000; ++i) {
    float v = r.range(-1.0f, 1.0f);
    ASSERT_GE(v, -1.0f);
    ASSERT_LE(v, 1.0f);
  }
}

TEST(Random, SameSeedSameSequence) {
  engine::Random a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    uint32_t x = a.next_u32();
    EXPECT_EQ(x, b.next_u32());
    differs = differs || x != c.next_u32();
  }
  EXPECT_TRUE(differs);
}
