#pragma once
// The keyboard as an input source: keys held now, mapped through the key bindings onto the
// named axes and buttons. Engine-internal (fed by the window's event loop).

#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/input/key_bindings.h"

union SDL_Event;

namespace engine {

class Input;

class KeyboardSource {
 public:
  // Resolves the key names (a file's were checked when it was read); throws DataError naming
  // the settings file and the entry for a name the keyboard does not know.
  explicit KeyboardSource(const InputSettings& settings);

  // Takes key presses and releases (repeats are ignored); other events are left alone.
  // Returns true when the event was a key event.
  bool handle(const SDL_Event& event);
  // Releases every key (the window lost focus: its key-up events will never come).
  void release_all() { down_.clear(); }
  // Writes every bound axis and button as the keyboard source.
  void feed(Input& input) const;

 private:
  struct Bound {
    int32_t keycode;
    std::string input;
    float value;
  };
  std::vector<Bound> bindings_;
  std::vector<std::string> inputs_;  // every input name bound, once
  std::unordered_set<int32_t> down_;
};

}  // namespace engine
