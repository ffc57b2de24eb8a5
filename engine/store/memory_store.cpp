/*
 * A map-backed store with no disk behind it: reading an unwritten key inserts nothing, and set
 * always returns true.
 */
#include "engine/store/store.h"

namespace engine {

int32_t MemoryStore::get(std::string_view key) const {
  const auto it = values_.find(key);
  return it == values_.end() ? 0 : it->second;
}

bool MemoryStore::set(std::string_view key, int32_t value) {
  const auto it = values_.find(key);
  if (it == values_.end()) {
    values_.emplace(std::string(key), value);
  } else {
    it->second = value;
  }
  return true;
}

}  // namespace engine
