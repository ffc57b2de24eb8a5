#include "engine/input/input_labels.h"

#include <array>

namespace engine {

namespace {

struct Controls {
  std::string_view input;
  std::string_view gamepad;  // as gamepad_source.cpp maps the buttons
  std::string_view touch;    // the sign on the on-screen button (sprites/touch/)
};

constexpr std::array<Controls, 6> kButtons{{
    {"Jump", "A", "▲"},
    {"Fire2", "B", "◉"},
    {"Fire3", "X", "●"},
    {"Fire1", "Y", "Shop"},
    {"Start", "Start", "the screen"},
    {"Cancel", "Back", "II"},
}};

// Arrows for the arrow keys, the names on the keys for two others.
std::string key_shown(const std::string& key) {
  if (key == "Left") return "←";
  if (key == "Right") return "→";
  if (key == "Up") return "↑";
  if (key == "Down") return "↓";
  if (key == "Return") return "Enter";
  if (key == "Escape") return "Esc";
  return key;
}

// The first key bound to input; for an axis, the first on the side of way (-1 or 1).
std::string first_key(const InputSettings& settings, std::string_view input, float way) {
  for (const KeyBinding& k : settings.keys)
    if (k.input == input && (way == 0 || (k.value < 0) == (way < 0))) return key_shown(k.key);
  return "";
}

struct Token {
  std::string_view input;
  float way = 0;  // axes: -1 or 1 for one way, 0 for both
};

// A token's inside ("Vertical-") as an input and a way; nothing when it names no input.
bool parse_token(std::string_view inside, Token& t) {
  t = {inside, 0};
  if (!inside.empty() && (inside.back() == '-' || inside.back() == '+')) {
    t.way = inside.back() == '-' ? -1.0f : 1.0f;
    t.input = inside.substr(0, inside.size() - 1);
    if (!Input::is_axis(t.input)) return false;
  }
  return Input::known(t.input);
}

std::string axis_label(const Token& t, InputSource device, const InputSettings& settings) {
  const bool horizontal = t.input == "Horizontal";
  if (device == InputSource::Keyboard) {
    if (t.way != 0) return first_key(settings, t.input, t.way);
    return first_key(settings, t.input, -1) + " " + first_key(settings, t.input, 1);
  }
  std::string out = device == InputSource::Gamepad ? "the stick" : "the joystick";
  if (t.way != 0)
    out += horizontal ? (t.way < 0 ? " left" : " right") : (t.way < 0 ? " down" : " up");
  return out;
}

// Passes each token of text to found(begin, end, inside), in order.
template <class Found>
void each_token(std::string_view text, Found found) {
  for (size_t open = text.find('{'); open != std::string_view::npos;
       open = text.find('{', open + 1)) {
    const size_t close = text.find('}', open + 1);
    if (close == std::string_view::npos) return;
    found(open, close + 1, text.substr(open + 1, close - open - 1));
  }
}

}  // namespace

std::string input_label(std::string_view input, InputSource device, const InputSettings& settings) {
  Token t;
  if (!parse_token(input, t)) return "";
  if (device != InputSource::Gamepad && device != InputSource::Touch)
    device = InputSource::Keyboard;
  if (Input::is_axis(t.input)) return axis_label(t, device, settings);
  if (device == InputSource::Keyboard) return first_key(settings, t.input, 0);
  for (const Controls& c : kButtons)
    if (c.input == t.input)
      return std::string(device == InputSource::Gamepad ? c.gamepad : c.touch);
  return "";
}

std::string with_input_labels(std::string_view text, const Input& input) {
  std::string out;
  size_t done = 0;
  each_token(text, [&](size_t begin, size_t end, std::string_view inside) {
    Token t;
    if (!parse_token(inside, t)) return;
    out.append(text.substr(done, begin - done));
    out += input_label(inside, input.last_device(), input.settings());
    done = end;
  });
  out.append(text.substr(done));
  return out;
}

std::string unknown_input_token(std::string_view text) {
  std::string first;
  each_token(text, [&](size_t begin, size_t end, std::string_view inside) {
    Token t;
    if (first.empty() && !parse_token(inside, t)) first = text.substr(begin, end - begin);
  });
  return first;
}

}  // namespace engine
