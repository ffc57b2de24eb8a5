#pragma once
// Internal: the contact book's index from a collider pair's key to the pair's slot. Box2D
// reports thousands of contacts beginning and ending in a crowded step, and each looks its pair
// up here; the index is one flat array probed from the key's hash, so that a lookup reads one
// line of it, not a bucket and then a node somewhere else in the heap.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class PairIndex {
 public:
  // The slot of the pair, or nullptr. key: never 0.
  uint32_t* find(uint64_t key);
  // The slot of the pair, made (0) if it was not there; made tells which.
  uint32_t& insert(uint64_t key, bool& made);
  void erase(uint64_t key);
  void clear();

 private:
  struct Entry {
    uint64_t key = 0;  // 0: empty
    uint32_t slot = 0;
  };
  std::size_t home(uint64_t key) const;
  void grow();

  std::vector<Entry> entries_;  // a power of two long, at most half full
  std::size_t size_ = 0;
};

}  // namespace engine
