// The pool that objects and components come from: its blocks are aligned to a cache line and
// never handed out twice; where it pools, blocks made one after another lie one after another
// and freed ones come back lowest address first.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/object/block_pool.h"

namespace {

// No class of the engine or the game has these sizes, so the test has their pools to itself.
constexpr size_t kOdd = 63 * 64;    // pooled: several blocks to a chunk
constexpr size_t kLarge = 80 * 64;  // beyond the pools: the ordinary allocator

TEST(BlockPool, BlocksAreAlignedAndNeverShared) {
  for (size_t size : {kOdd, kLarge}) {
    SCOPED_TRACE(size);
    std::vector<char*> blocks;
    for (int i = 0; i < 40; ++i) blocks.push_back(static_cast<char*>(engine::take_block(size)));
    for (char* b : blocks) EXPECT_EQ(reinterpret_cast<uintptr_t>(b) % 64, 0u);
    std::vector<char*> sorted = blocks;
    std::sort(sorted.begin(), sorted.end());
    for (size_t i = 0; i + 1 < sorted.size(); ++i)
      EXPECT_GE(static_cast<size_t>(sorted[i + 1] - sorted[i]), size) << "overlapping blocks";
    for (char* b : blocks) engine::give_block(b, size);
  }
}

TEST(BlockPool, BlocksComeInOrderAndFreedOnesLowestFirst) {
  if (!engine::blocks_pooled()) GTEST_SKIP() << "every block from the ordinary allocator here";
  std::vector<char*> blocks;
  for (int i = 0; i < 40; ++i) blocks.push_back(static_cast<char*>(engine::take_block(kOdd)));
  int new_chunks = 0;  // places where the next block does not follow the one before
  for (size_t i = 0; i + 1 < blocks.size(); ++i) new_chunks += blocks[i + 1] != blocks[i] + kOdd;
  EXPECT_LE(new_chunks, 3) << "forty blocks of almost 4 KB fill three 64 KB chunks";

  for (size_t i : {7u, 3u, 20u}) engine::give_block(blocks[i], kOdd);
  std::vector<char*> again;
  for (int i = 0; i < 3; ++i) again.push_back(static_cast<char*>(engine::take_block(kOdd)));
  std::vector<char*> freed{blocks[3], blocks[7], blocks[20]};
  std::sort(freed.begin(), freed.end());
  EXPECT_EQ(again, freed);
  for (char* b : blocks) engine::give_block(b, kOdd);
}

}  // namespace
