#pragma once
// The physics settings file, assets/settings/physics.json:
//
//   {
//     "gravity": [0, -9.81],          // units per second squared
//     "queriesHitTriggers": true,     // whether circle queries see trigger zones
//     "layers": {"Default": 0, "Player": 11},   // layer names, 0-31
//     "noContacts": [["Player", "Brokenbits"]]  // pairs switched off at start (names or numbers)
//   }
//
// Every key is optional; unknown keys are errors.

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/math.h"

namespace engine {

class LayerNames;
class PhysicsLayers;

struct PhysicsSettings {
  Vec2 gravity{0, -9.81f};
  bool queries_hit_triggers = true;
  std::vector<std::pair<int, std::string>> layer_names;
  std::vector<std::pair<int, int>> no_contacts;
};

// Reads the file; a missing file gives the defaults. Throws DataError naming the file and key.
PhysicsSettings load_physics_settings(const std::filesystem::path& file);
PhysicsSettings parse_physics_settings(std::string_view text, const std::string& file);
// Names the layers and switches the listed pairs off.
void apply_layer_settings(const PhysicsSettings& settings, LayerNames& names,
                          PhysicsLayers& layers);

}  // namespace engine
