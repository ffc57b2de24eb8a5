/*
 * Holds the contact matrix as 32 rows of 32 bits, where bit b of row a tells whether layers a and
 * b touch. Each switch writes both rows, keeping the matrix symmetric, and raises the version that
 * PhysicsWorld watches.
 */
#include "engine/physics/layers.h"

#include "engine/base/process.h"

namespace engine {

void PhysicsLayers::reset() {
  rows_.fill(0xffffffffu);
  ++version_;
}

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
  // Raised even if the bits were already so; refresh_rows compares the rows themselves.
  ++version_;
}

PhysicsLayers& physics_layers() {
  return process().get<PhysicsLayers>();
}

}  // namespace engine
