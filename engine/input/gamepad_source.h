#pragma once
// Gamepads as an input source: devices with a game-controller mapping (SDL's own database plus
// a user file) read as a standard pad; other joysticks read through a plain fallback layout.
// Sticks and the d-pad feed the two axes; A jumps, B is the action "Fire2", X throws "Fire3",
// Y is "Fire1" (the shop), Start and Back are "Start" and "Cancel". Engine-internal (fed by the
// window's event loop).

#include <cstdint>
#include <filesystem>
#include <vector>

union SDL_Event;
struct _SDL_GameController;
struct _SDL_Joystick;

namespace engine {

class Input;

class GamepadSource {
 public:
  // Needs SDL's game-controller subsystem initialised.
  GamepadSource() = default;
  ~GamepadSource();
  GamepadSource(const GamepadSource&) = delete;
  GamepadSource& operator=(const GamepadSource&) = delete;

  // Adds mappings from a gamecontrollerdb-style file; a missing file is skipped, a broken one
  // is logged. Call before devices are opened.
  void add_mappings(const std::filesystem::path& file);
  // Opens and closes devices as they come and go, and notes activity. Returns true when the
  // event came from a pad.
  bool handle(const SDL_Event& event);
  // Writes the axes and buttons of every open pad (the strongest pad wins) as the gamepad
  // source.
  void feed(Input& input) const;
  // True from the last press or stick push on a pad until another device is used.
  bool in_use() const { return in_use_; }
  void other_device_used() { in_use_ = false; }

 private:
  struct Pad {
    int32_t instance = -1;
    _SDL_GameController* controller = nullptr;  // null: a plain joystick
    _SDL_Joystick* joystick = nullptr;
  };
  void open(int device_index);
  void close(int32_t instance);

  std::vector<Pad> pads_;
  bool in_use_ = false;
};

}  // namespace engine
