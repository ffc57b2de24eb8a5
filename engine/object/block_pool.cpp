#include "engine/object/block_pool.h"

#include <functional>
#include <new>
#include <queue>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define ORBIT_PLAIN_BLOCKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORBIT_PLAIN_BLOCKS 1
#endif
#endif

namespace engine {

namespace {

constexpr std::size_t kLine = 64;
constexpr std::align_val_t kAlign{kLine};
// Larger blocks are few (no class comes near it) and come from the ordinary allocator.
constexpr std::size_t kLargestPooled = 4096;
constexpr std::size_t kChunkBytes = 64 * 1024;

struct Pool {
  char* next = nullptr;  // the unused rest of the newest chunk
  char* end = nullptr;
  // Freed blocks, lowest address on top.
  std::priority_queue<char*, std::vector<char*>, std::greater<>> free;
};

// Made once and never destroyed: components of static lifetime elsewhere may still give
// their blocks back while the program ends.
Pool* pools() {
  static Pool* all = new Pool[kLargestPooled / kLine + 1];
  return all;
}

bool pooled(std::size_t size) {
#ifdef ORBIT_PLAIN_BLOCKS
  (void)size;
  return false;
#else
  return size > 0 && size <= kLargestPooled && size % kLine == 0;
#endif
}

}  // namespace

bool blocks_pooled() {
  return pooled(kLine);
}

void* take_block(std::size_t size) {
  if (!pooled(size)) return ::operator new(size, kAlign);
  Pool& p = pools()[size / kLine];
  if (!p.free.empty()) {
    char* block = p.free.top();
    p.free.pop();
    return block;
  }
  if (static_cast<std::size_t>(p.end - p.next) < size) {
    const std::size_t bytes = kChunkBytes / size * size;
    p.next = static_cast<char*>(::operator new(bytes, kAlign));
    p.end = p.next + bytes;
  }
  char* block = p.next;
  p.next += size;
  return block;
}

void give_block(void* block, std::size_t size) noexcept {
  if (!block) return;
  if (!pooled(size)) {
    // Unsized: Clang offers the sized form only with -fsized-deallocation.
    ::operator delete(block, kAlign);
    return;
  }
  try {
    pools()[size / kLine].free.push(static_cast<char*>(block));
  } catch (const std::bad_alloc&) {
    // No room to note it: the block is lost, not handed out twice.
  }
}

}  // namespace engine
