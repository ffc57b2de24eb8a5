/*
 * Keeps the set of key codes held now, updated from the window's key events, and turns it into
 * levels on the named inputs. Key names are resolved once, in the constructor. feed() works out
 * each bound input afresh from the set, so the first feed after release_all() writes zeros.
 */
#include "engine/input/keyboard_source.h"

#include <SDL.h>

#include <algorithm>

#include "engine/base/error.h"
#include "engine/input/input.h"

namespace engine {

KeyboardSource::KeyboardSource(const InputSettings& settings) {
  for (const KeyBinding& b : settings.keys) {
    SDL_Keycode code = SDL_GetKeyFromName(b.key.c_str());
    if (code == SDLK_UNKNOWN)
      throw DataError(settings.file, b.where, "unknown key name \"" + b.key + "\"");
    bindings_.push_back({code, b.input, b.value});
    // Left and A may both feed "Horizontal"; listing it once lets feed() write one combined level.
    if (std::find(inputs_.begin(), inputs_.end(), b.input) == inputs_.end())
      inputs_.push_back(b.input);
  }
}

bool KeyboardSource::handle(const SDL_Event& e) {
  if (e.type != SDL_KEYDOWN && e.type != SDL_KEYUP) return false;
  // A repeat inserts a code already in the set, which changes nothing.
  if (e.type == SDL_KEYDOWN)
    down_.insert(e.key.keysym.sym);
  else
    down_.erase(e.key.keysym.sym);
  return true;
}

void KeyboardSource::feed(Input& input) const {
  for (const std::string& name : inputs_) {
    // Opposite keys of an axis cancel out; several keys on one side count once.
    float neg = 0, pos = 0;
    for (const Bound& b : bindings_)
      if (b.input == name && down_.count(b.keycode)) (b.value < 0 ? neg : pos) = 1;
    if (Input::is_axis(name))
      input.set_axis(InputSource::Keyboard, name, pos - neg);
    else
      input.set_button(InputSource::Keyboard, name, pos > 0);
  }
}

}  // namespace engine
