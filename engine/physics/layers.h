#pragma once
// The process-wide matrix of which of the 32 layers make contact. It survives scene changes;
// its names are the objects' layer names (engine/object/layer_names.h).

#include <array>
#include <cstdint>

namespace engine {

class PhysicsLayers {
 public:
  PhysicsLayers() { reset(); }
  // All pairs on.
  void reset();

  bool contacts(int a, int b) const;
  // Switches contacts between layers a and b (both ways). Out-of-range layers are ignored.
  void set_contacts(int a, int b, bool on);
  // Bumped at every change, so the physics world knows to refilter.
  uint64_t version() const { return version_; }

  // A process reset switches every pair back on; the version keeps counting.
  void on_process_reset() { reset(); }

 private:
  std::array<uint32_t, 32> rows_{};
  uint64_t version_ = 0;
};

// The process's contact matrix; valid for the process's lifetime.
PhysicsLayers& physics_layers();

}  // namespace engine
