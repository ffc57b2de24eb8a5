#pragma once
// Asking for memory before a walk needs it. The frame's walks go through thousands of objects
// and components in order; asking for the one a few places ahead lets the processor fetch it
// while the walk works on this one, instead of waiting at every step once the world no longer
// fits in the caches. It changes nothing the program does, and any address may be asked for.

namespace engine {

// How many places ahead the walks ask: far enough for memory to arrive, near enough for it to
// be there still when the walk gets to it. A walk that runs a moment or an animation at each
// place needs few places; one that compares a few numbers at each place needs more.
inline constexpr int kPrefetchAhead = 4;
inline constexpr int kPrefetchAheadQuick = 16;

// Starts fetching `lines` cache lines (64 bytes) from p on.
inline void prefetch(const void* p, int lines = 1) {
  for (int i = 0; i < lines; ++i) __builtin_prefetch(static_cast<const char*>(p) + 64 * i);
}

}  // namespace engine
