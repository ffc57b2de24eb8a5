#pragma once
// Internal: the memory objects and components live in. Blocks of one size are cut from large
// chunks and handed out lowest address first (a freed block before new memory), so that what is
// made one after another lies one after another: a walk over the world's objects, or over the
// components of a class, then reads memory in order instead of jumping through the heap. Blocks
// are aligned to a cache line; the chunks stay for the life of the process and serve the next
// scene. One thread, as the world is.
//
// Under AddressSanitizer every block comes from the ordinary allocator instead, so that the
// sanitizer still watches each one.

#include <cstddef>

namespace engine {

// size: a multiple of 64 bytes (the objects and components are aligned to a cache line).
void* take_block(std::size_t size);
// A block from take_block, of the same size.
void give_block(void* block, std::size_t size) noexcept;
// False where every block comes from the ordinary allocator (under AddressSanitizer).
bool blocks_pooled();

}  // namespace engine
