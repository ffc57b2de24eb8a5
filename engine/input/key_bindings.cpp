/*
 * Turns the JSON text of the input settings into an InputSettings value, starting from the
 * built-in defaults and overwriting what the text names. load_input_settings reads the file and
 * returns the defaults when it is absent; otherwise the text goes through parse_input_settings to
 * a Parser that lives for that one call. The Parser hands each top-level block to its own reader.
 * The first bad entry throws a DataError with the file and a dotted path to the entry, so
 * half-read settings are not returned.
 */
#include "engine/input/key_bindings.h"

#include <SDL_keyboard.h>

#include <nlohmann/json.hpp>
#include <optional>
#include "engine/base/json_text.h"

#include "engine/base/data_file.h"
#include "engine/base/error.h"
#include "engine/input/input.h"

namespace engine {

namespace {

using nlohmann::json;

// Each key becomes its own binding, -1 for the negative side and 1 for the positive. The last
// field stays empty because a default has no position in a file to report.
void add_axis(InputSettings& s, const std::string& axis, std::vector<std::string> negative,
              std::vector<std::string> positive) {
  for (auto& k : negative) s.keys.push_back({k, axis, -1, ""});
  for (auto& k : positive) s.keys.push_back({k, axis, 1, ""});
}

class Parser {
 public:
  explicit Parser(const std::string& file) : file_(file) {}

  InputSettings parse(std::string_view text) {
    json j = engine::parse_json_text(text, file_);
    if (!j.is_object()) fail("", "expected a JSON object");
    InputSettings s = default_input_settings();
    s.file = file_;
    for (auto& [key, value] : j.items()) {
      if (key == "keyboard") {
        // The whole list is swapped, not merged: "keyboard": {} leaves no key bound, and naming
        // just Jump drops the default axis keys too.
        s.keys = keyboard(value);
      } else if (key == "touchControls") {
        // Filled in place, so that settings the block leaves out keep their defaults.
        touch(value, s.touch);
      } else if (key == "pauseInBackground") {
        if (!value.is_boolean()) fail(key, "expected true or false");
        s.pause_in_background = value.get<bool>();
      } else {
        fail(key, "unknown key (expected keyboard, touchControls or pauseInBackground)");
      }
    }
    return s;
  }

 private:
  [[noreturn]] void fail(const std::string& where, const std::string& what) const {
    throw DataError(file_, where, what);
  }

  // Appends one binding per key name, so several keys may feed one input and an empty list binds
  // none. The position, such as keyboard.Horizontal.negative[1], is kept in the binding for
  // messages after parsing.
  void key_list(const json& j, const std::string& where, const std::string& input, float value,
                std::vector<KeyBinding>& out) const {
    if (!j.is_array()) fail(where, "expected a list of key names");
    for (size_t i = 0; i < j.size(); ++i) {
      std::string w = where + "[" + std::to_string(i) + "]";
      if (!j[i].is_string() || j[i].get<std::string>().empty()) fail(w, "expected a key name");
      // Checked here, where every run reads the file, not where a window's keyboard first
      // needs the key: the same file gets the same answer with or without a window.
      const std::string key = j[i].get<std::string>();
      if (SDL_GetKeyFromName(key.c_str()) == SDLK_UNKNOWN)
        fail(w, "unknown key name \"" + key + "\"");
      out.push_back({key, input, value, w});
    }
  }

  std::vector<KeyBinding> keyboard(const json& j) const {
    if (!j.is_object()) fail("keyboard", "expected an object of input names");
    std::vector<KeyBinding> out;
    for (auto& [name, value] : j.items()) {
      std::string where = "keyboard." + name;
      if (!Input::known(name)) fail(where, "unknown input name \"" + name + "\"");
      if (Input::is_axis(name)) {
        if (!value.is_object())
          fail(where, "an axis takes {\"negative\": [keys], \"positive\": [keys]}");
        // Either side may be left out; the axis then moves one way from the keyboard.
        for (auto& [side, keys] : value.items()) {
          if (side != "negative" && side != "positive")
            fail(where + "." + side, "expected \"negative\" or \"positive\"");
          key_list(keys, where + "." + side, name, side == "negative" ? -1.0f : 1.0f, out);
        }
      } else {
        key_list(value, where, name, 1, out);
      }
    }
    return out;
  }

  float number(const json& j, const std::string& where, float lo, float hi) const {
    if (!j.is_number()) fail(where, "expected a number");
    float v = j.get<float>();
    // Written as a negated range so that NaN, which fails both comparisons, is refused as well.
    if (!(v >= lo && v <= hi))
      fail(where, "expected a number from " + std::to_string(lo) + " to " + std::to_string(hi));
    return v;
  }

  void touch(const json& j, TouchSettings& t) const {
    if (!j.is_object()) fail("touchControls", "expected an object");
    for (auto& [key, value] : j.items()) {
      std::string where = "touchControls." + key;
      if (key == "visible") {
        if (!value.is_boolean()) fail(where, "expected true or false");
        t.visible = value.get<bool>();
      } else if (key == "scale") {
        t.scale = number(value, where, 0.25f, 4);
      } else if (key == "opacity") {
        t.opacity = number(value, where, 0, 1);
      } else if (key == "deadZone") {
        t.dead_zone = number(value, where, 0, 0.9f);
      } else if (key == "choiceKey") {
        if (!value.is_string()) fail(where, "expected a progress store key (a text)");
        t.choice_key = value.get<std::string>();
      } else {
        fail(where, "unknown key (expected visible, scale, opacity, deadZone or choiceKey)");
      }
    }
  }

  // A reference, not a copy: the string given to the constructor must outlive the parser.
  const std::string& file_;
};

}  // namespace

InputSettings default_input_settings() {
  InputSettings s;
  add_axis(s, "Horizontal", {"Left", "A"}, {"Right", "D"});
  add_axis(s, "Vertical", {"Down", "S"}, {"Up", "W"});
  // Bound to the same keys as Vertical, so holding Up or W feeds both axes with 1.
  add_axis(s, "VerticalP", {"Down", "S"}, {"Up", "W"});
  s.keys.push_back({"Space", "Jump", 1, ""});
  s.keys.push_back({"X", "Fire2", 1, ""});
  s.keys.push_back({"Z", "Fire3", 1, ""});
  s.keys.push_back({"C", "Fire1", 1, ""});
  s.keys.push_back({"Return", "Start", 1, ""});
  s.keys.push_back({"Escape", "Cancel", 1, ""});
  return s;
}

InputSettings parse_input_settings(std::string_view json_text, const std::string& file) {
  return Parser(file).parse(json_text);
}

InputSettings load_input_settings(const std::filesystem::path& file) {
  std::optional<std::string> text = read_data_file_if_present(file, "the input settings");
  if (!text) {
    InputSettings s = default_input_settings();
    // The path is kept although nothing was read, so messages can still name the settings file.
    s.file = file.string();
    return s;
  }
  return parse_input_settings(*text, file.string());
}

}  // namespace engine
