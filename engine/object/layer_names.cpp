/*
 * Stores layer names in a table indexed by layer number and looks them up both ways.
 */
#include "engine/object/layer_names.h"

#include "engine/base/process.h"

namespace engine {

static bool valid(int l) {
  return l >= 0 && l < 32;
}

void LayerNames::set_name(int layer, std::string name) {
  if (valid(layer)) names_[static_cast<size_t>(layer)] = std::move(name);
}

const std::string& LayerNames::name(int layer) const {
  static const std::string empty;
  return valid(layer) ? names_[static_cast<size_t>(layer)] : empty;
}

int LayerNames::layer_named(std::string_view name) const {
  // Unnamed layers hold empty strings, so an empty query would otherwise match the first of them.
  if (name.empty()) return -1;
  for (int i = 0; i < 32; ++i)
    if (names_[static_cast<size_t>(i)] == name) return i;
  return -1;
}

LayerNames& layer_names() {
  return process().get<LayerNames>();
}

}  // namespace engine
