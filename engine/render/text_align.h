#pragma once
// How a text sits in its rectangle across: its lines start at the left edge, are centred, or
// end at the right edge.

namespace engine {

enum class TextAlign { Left, Center, Right };

}  // namespace engine
