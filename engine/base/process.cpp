/*
 * Drops the blocks that cannot reset themselves and holds the shared ProcessState.
 */
#include "engine/base/process.h"

namespace engine {

void ProcessState::reset() {
  std::erase_if(blocks_, [](auto& entry) { return !entry.second->reset_in_place(); });
}

ProcessState& process() {
  static ProcessState state;
  return state;
}

}  // namespace engine
