#include "engine/physics/pair_index.h"

namespace engine {

size_t PairIndex::home(uint64_t key) const {
  // A multiplicative hash: the high bits of the product spread both serials over the table.
  const uint64_t h = key * 0x9e3779b97f4a7c15ull;
  return static_cast<size_t>(h >> 32) & (entries_.size() - 1);
}

uint32_t* PairIndex::find(uint64_t key) {
  if (entries_.empty()) return nullptr;
  const size_t mask = entries_.size() - 1;
  for (size_t i = home(key);; i = (i + 1) & mask) {
    Entry& e = entries_[i];
    if (e.key == key) return &e.slot;
    if (e.key == 0) return nullptr;
  }
}

uint32_t& PairIndex::insert(uint64_t key, bool& made) {
  if ((size_ + 1) * 2 > entries_.size()) grow();
  const size_t mask = entries_.size() - 1;
  for (size_t i = home(key);; i = (i + 1) & mask) {
    Entry& e = entries_[i];
    if (e.key == key) {
      made = false;
      return e.slot;
    }
    if (e.key == 0) {
      e = {key, 0};
      ++size_;
      made = true;
      return e.slot;
    }
  }
}

void PairIndex::erase(uint64_t key) {
  if (entries_.empty()) return;
  const size_t mask = entries_.size() - 1;
  size_t i = home(key);
  while (entries_[i].key != key) {
    if (entries_[i].key == 0) return;
    i = (i + 1) & mask;
  }
  // Close the gap: move back each later entry of the run that may sit at the hole, so that
  // every entry stays reachable from its home without markers for removed ones.
  for (size_t j = (i + 1) & mask; entries_[j].key != 0; j = (j + 1) & mask) {
    const size_t h = home(entries_[j].key);
    const bool between = i <= j ? (i < h && h <= j) : (i < h || h <= j);
    if (between) continue;  // its home lies after the hole: it stays
    entries_[i] = entries_[j];
    i = j;
  }
  entries_[i] = {};
  --size_;
}

void PairIndex::clear() {
  entries_.clear();
  size_ = 0;
}

void PairIndex::grow() {
  std::vector<Entry> old = std::move(entries_);
  entries_.assign(old.empty() ? 64 : old.size() * 2, Entry{});
  const size_t mask = entries_.size() - 1;
  for (const Entry& e : old) {
    if (e.key == 0) continue;
    size_t i = home(e.key);
    while (entries_[i].key != 0) i = (i + 1) & mask;
    entries_[i] = e;
  }
}

}  // namespace engine
