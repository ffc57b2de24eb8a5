#pragma once
// Physics layers: 32 of them, with names from the settings file, and the process-wide matrix
// of which layer pairs make contact. The matrix survives scene changes.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class PhysicsLayers {
 public:
  PhysicsLayers() { reset(); }
  // All pairs on, no names.
  void reset();

  bool contacts(int a, int b) const;
  // Switches contacts between layers a and b (both ways). Out-of-range layers are ignored.
  void set_contacts(int a, int b, bool on);
  // Bumped at every change, so the physics world knows to refilter.
  uint64_t version() const { return version_; }

  void set_name(int layer, std::string name);
  const std::string& name(int layer) const;
  // Layer with this name, or -1.
  int layer_named(std::string_view name) const;

 private:
  std::array<uint32_t, 32> rows_{};
  std::array<std::string, 32> names_{};
  uint64_t version_ = 0;
};

}  // namespace engine
