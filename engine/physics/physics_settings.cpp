/*
 * Turns the JSON text of the physics settings into a PhysicsSettings value, then applies its layer
 * part to the layer names and contact matrix passed in. Parsing fills a Reader key by key,
 * starting from the struct's defaults, so a key left out keeps its default. The first bad value
 * throws a DataError, so a caller never receives half-read settings. Parsing changes no shared
 * state; that happens only in apply_layer_settings.
 */
#include "engine/physics/physics_settings.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/base/data_file.h"
#include "engine/base/error.h"
#include "engine/base/json_text.h"
#include "engine/object/layer_names.h"
#include "engine/physics/layers.h"

namespace engine {

using json = nlohmann::json;

namespace {

// Holds the file name by reference, so the string passed in must outlive the reader.
struct Reader {
  const std::string& file;
  PhysicsSettings out;

  [[noreturn]] void fail(const std::string& where, const std::string& what) const {
    throw DataError(file, where, what);
  }

  void gravity(const json& j) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number())
      fail("gravity", "expected [x, y], got " + j.dump());
    out.gravity = {j[0].get<float>(), j[1].get<float>()};
    // A number such as 1e39 is valid JSON but becomes infinity as a float, so the check comes
    // after the conversion.
    if (!std::isfinite(out.gravity.x) || !std::isfinite(out.gravity.y))
      fail("gravity", "number out of range: " + j.dump());
  }

  void layers(const json& j) {
    if (!j.is_object()) fail("layers", "expected an object of layer names and numbers");
    std::vector<bool> used(32, false);
    for (auto it = j.begin(); it != j.end(); ++it) {
      std::string where = "layers." + it.key();
      if (it.key().empty()) fail("layers", "a layer name is empty");
      if (!it->is_number_integer()) fail(where, "expected a layer number 0-31, got " + it->dump());
      int64_t n = it->get<int64_t>();
      // An unsigned value too big for int64_t wraps to a negative number, so it is refused here
      // too.
      if (n < 0 || n > 31) fail(where, "layer out of range 0-31: " + it->dump());
      // The json object iterates in key order, not file order: {"B": 3, "A": 3} takes A first and
      // reports layers.B.
      if (used[static_cast<size_t>(n)]) fail(where, "layer " + it->dump() + " is named twice");
      used[static_cast<size_t>(n)] = true;
      out.layer_names.emplace_back(static_cast<int>(n), it.key());
    }
  }

  int layer_ref(const json& j, const std::string& where) const {
    if (j.is_number_integer()) {
      int64_t n = j.get<int64_t>();
      if (n < 0 || n > 31) fail(where, "layer out of range 0-31: " + j.dump());
      return static_cast<int>(n);
    }
    // Names match exactly, and only against this file's own "layers"; an unmatched string falls
    // through to the failure below.
    if (j.is_string())
      for (auto& [n, name] : out.layer_names)
        if (name == j.get<std::string>()) return n;
    fail(where, "expected a layer number or a name from \"layers\", got " + j.dump());
  }

  void no_contacts(const json& j) {
    if (!j.is_array()) fail("noContacts", "expected a list of layer pairs");
    for (size_t i = 0; i < j.size(); ++i) {
      std::string where = "noContacts[" + std::to_string(i) + "]";
      if (!j[i].is_array() || j[i].size() != 2)
        fail(where, "expected a pair of layers, got " + j[i].dump());
      // Both halves may be the same layer: with Player as 11, ["Player", "Player"] gives {11, 11},
      // which stops that layer touching itself.
      out.no_contacts.emplace_back(layer_ref(j[i][0], where), layer_ref(j[i][1], where));
    }
  }
};

}  // namespace

PhysicsSettings parse_physics_settings(std::string_view text, const std::string& file) {
  json j = parse_json_text(text, file);
  Reader r{file, {}};
  // Must precede the loop below, since it.key() throws on anything but an object.
  if (!j.is_object()) r.fail("", "expected an object");
  // Names first: the pairs may refer to them.
  if (auto it = j.find("layers"); it != j.end()) r.layers(*it);
  for (auto it = j.begin(); it != j.end(); ++it) {
    const std::string& k = it.key();
    if (k == "gravity") {
      r.gravity(*it);
    } else if (k == "queriesHitTriggers") {
      if (!it->is_boolean()) r.fail(k, "expected true or false, got " + it->dump());
      r.out.queries_hit_triggers = it->get<bool>();
    } else if (k == "noContacts") {
      r.no_contacts(*it);
    } else if (k != "layers") {
      r.fail("", "unknown key \"" + k + "\"");
    }
  }
  return r.out;
}

PhysicsSettings load_physics_settings(const std::filesystem::path& file) {
  std::optional<std::string> text = read_data_file_if_present(file, "the settings file");
  if (!text) return {};
  return parse_physics_settings(*text, file.string());
}

void apply_layer_settings(const PhysicsSettings& s, LayerNames& names, PhysicsLayers& layers) {
  for (auto& [n, name] : s.layer_names) names.set_name(n, name);
  // Pairs are only switched off, so those already off in the matrix stay off.
  for (auto [a, b] : s.no_contacts) layers.set_contacts(a, b, false);
}

}  // namespace engine
