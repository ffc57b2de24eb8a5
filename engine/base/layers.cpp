/*
 * Stores the contact matrix as 32 rows of 32 bits, where bit b of row a tells whether layers a and
 * b make contact. set_contacts writes both rows, which keeps the matrix symmetric and lets
 * contacts read just one. Renaming a layer leaves the version alone.
 */
#include "engine/base/layers.h"

namespace engine {

void PhysicsLayers::reset() {
  rows_.fill(0xffffffffu);
  for (auto& n : names_) n.clear();
  ++version_;
}

// Guards the array index and also the shifts, which are undefined for 32 or more.
static bool valid(int l) {
  return l >= 0 && l < 32;
}

bool PhysicsLayers::contacts(int a, int b) const {
  if (!valid(a) || !valid(b)) return false;
  return (rows_[static_cast<size_t>(a)] >> b) & 1u;
}

void PhysicsLayers::set_contacts(int a, int b, bool on) {
  if (!valid(a) || !valid(b)) return;
  auto set_bit = [on](uint32_t& row, int bit) {
    if (on)
      row |= (1u << bit);
    else
      row &= ~(1u << bit);
  };
  set_bit(rows_[static_cast<size_t>(a)], b);
  set_bit(rows_[static_cast<size_t>(b)], a);
  ++version_;
}

void PhysicsLayers::set_name(int layer, std::string name) {
  if (valid(layer)) names_[static_cast<size_t>(layer)] = std::move(name);
}

const std::string& PhysicsLayers::name(int layer) const {
  static const std::string empty;
  return valid(layer) ? names_[static_cast<size_t>(layer)] : empty;
}

int PhysicsLayers::layer_named(std::string_view name) const {
  // Unnamed layers hold an empty name, so an empty search would match one of them. For duplicate
  // names the lowest layer wins.
  if (name.empty()) return -1;
  for (int i = 0; i < 32; ++i)
    if (names_[static_cast<size_t>(i)] == name) return i;
  return -1;
}

}  // namespace engine
