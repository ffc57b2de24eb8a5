#pragma once
// The names of the 32 layers an object may be on, given by the physics settings file; the
// loader reads a layer field by name with them. Process-wide: a process reset keeps them, as
// the settings are read once.

#include <array>
#include <string>
#include <string_view>

namespace engine {

class LayerNames {
 public:
  // Out-of-range layers are ignored.
  void set_name(int layer, std::string name);
  // Empty for an unnamed or out-of-range layer.
  const std::string& name(int layer) const;
  // Layer with this name, or -1.
  int layer_named(std::string_view name) const;

  void on_process_reset() {}

 private:
  std::array<std::string, 32> names_{};
};

// The process's layer names; valid for the process's lifetime.
LayerNames& layer_names();

}  // namespace engine
